/*
 * Swells a node and brings it back to scale 1, in 0.2 s altogether.
 */
#include "widgets/pulse.h"

namespace loramel {
namespace {

constexpr float HALF_PULSE_SECONDS = 0.1f;

}  // namespace

void Pulse(Node& target, float scale) {
  // A pulse that interrupts another starts from the current scale and still ends at 1. Other
  // tweens on the target, such as a move, end here too.
  target.KillTweens();
  Sequence(target).Append(target.ScaleTo(scale, HALF_PULSE_SECONDS)).Append(target.ScaleTo(1, HALF_PULSE_SECONDS));
}

}  // namespace loramel
