/*
 * Sets a panel's scale outright and returns the tween that follows: a punch of 0.05 over 0.25
 * seconds on opening, a bare wait of 0.05 seconds on closing.
 */
#include "core/popups/popup_animations.h"

namespace loramel {
namespace {

constexpr float OPENING_PUNCH = 0.05f;
constexpr float OPENING_SECONDS = 0.25f;
constexpr int OPENING_VIBRATO = 1;
constexpr float CLOSING_SECONDS = 0.05f;

}  // namespace

Tween PopupOpeningScaleAnimation(Node& panel) {
  panel.SetScale(1);
  return panel.PunchScale(OPENING_PUNCH, OPENING_SECONDS, OPENING_VIBRATO);
}

Tween PopupClosingScaleAnimation(Node& panel) {
  panel.SetScale(0);
  return Sequence(panel).Wait(CLOSING_SECONDS);
}

}  // namespace loramel
