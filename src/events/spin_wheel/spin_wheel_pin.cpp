#include "events/spin_wheel/spin_wheel_pin.h"

#include <cmath>

#include "core/services/event_bus.h"
#include "engine/scene/node.h"
#include "payloads/feedback.h"

namespace loramel {
namespace {

constexpr float MAX_PIN_ROTATION = 40;
constexpr float SNAP_SECONDS = 0.15f;

// Falls by one each time that a peg lets go.
int PegNumber(float wheelRotation) {
  return static_cast<int>(std::floor((wheelRotation - PIN_LEAVE_ANGLE) / SLICE_ANGLE));
}

}  // namespace

std::optional<float> GetPegPush(float wheelRotation) {
  const float angle = wheelRotation - static_cast<float>(PegNumber(wheelRotation)) * SLICE_ANGLE;
  if (angle > PIN_APPROACH_ANGLE) return std::nullopt;
  return InverseLerp(PIN_APPROACH_ANGLE, PIN_LEAVE_ANGLE, angle);
}

void SpinWheelPin::Move(float from, float to) {
  Node& pin = GetNode();
  // Pegs are counted, not watched for: at full speed one can pass the pin between two frames.
  const int pegsPassed = PegNumber(from) - PegNumber(to);
  for (int peg = 0; peg < pegsPassed; ++peg) Fire<SpinWheelPinClickEvent>();

  if (const auto push = GetPegPush(to)) {
    pin.KillTweens();
    pin.SetRotation(MAX_PIN_ROTATION * Evaluate(Ease::OUT_SINE, *push));
  } else if (pegsPassed > 0) {
    pin.KillTweens();
    pin.SetRotation(MAX_PIN_ROTATION);
    pin.RotateTo(0, SNAP_SECONDS);
  }
}

}  // namespace loramel
