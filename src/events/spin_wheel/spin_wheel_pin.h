#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace loramel {

constexpr float SLICE_ANGLE = 45;
// The wheel's angle within a slice falls as it turns. A peg meets the pin at the first of these, carries it along and
// lets go at the second.
constexpr float PIN_APPROACH_ANGLE = 26.75f;
constexpr float PIN_LEAVE_ANGLE = 11.5f;

// How far a peg has carried the pin with the wheel at this rotation, 0..1. Nothing while no peg touches it.
std::optional<float> GetPegPush(float wheelRotation);

// The pointer above the wheel. Each peg bends it, and it clicks as it snaps back.
class SpinWheelPin final : public Component {
 public:
  using Component::Component;

  // The wheel has turned between these two rotations, which are not wrapped.
  void Move(float from, float to);
};

}  // namespace loramel
