#pragma once

#include "engine/tween/routine.h"
#include "events/spin_wheel/spin_wheel_parameters.h"
#include "events/spin_wheel/spin_wheel_pin.h"
#include "events/spin_wheel/spin_wheel_slice.h"

namespace loramel {

// The wheel itself, on the template "SpinWheel/Wheel". The winner is drawn before it moves; it then turns clockwise and
// comes to rest with that slice under the pin. It grants nothing.
class SpinWheel final : public Component {
 public:
  explicit SpinWheel(Node& node) : Component(node), _view(node) {}

  // One prize for each slice.
  void Initialize(const std::vector<SpinWheelPrize>& prizes);
  // The slice that the next spin wins, by the prizes' weights.
  int DrawWinner() const;
  const SpinWheelSlice& SliceAt(int index) const { return *_view.slices.at(index); }
  // Turns to the winner and ends with `SpinWheelRotateFinishedEvent`. Not while it turns.
  void Rotate(int winner, bool isFreeSpin) { StartRoutine(*this, Spin(winner, isFreeSpin)); }
  void Rotate(bool isFreeSpin) { Rotate(DrawWinner(), isFreeSpin); }

 private:
  struct Parts : View {
    using View::View;
    Handle<Node> sliceHolder = Bind("sliceHolder");
    std::vector<Handle<SpinWheelSlice>> slices = AttachToChildren<SpinWheelSlice>("slices");
    Handle<SpinWheelPin> pin = Attach<SpinWheelPin>("pin");
    Handle<ParticleSystem> spiralParticle = Bind("spiralParticle");
  };

  Routine Spin(int winner, bool isFreeSpin);
  Tween TurnTo(float rotation, float seconds);

  Parts _view;
  std::vector<float> _weights;
};

}  // namespace loramel
