/*
 * Times what follows a level's end and a return to the home page, using delays that last until the
 * submodule is reset.
 */
#include "menu/transitions/menu_animation_submodule.h"

#include "engine/tween/tween.h"
#include "menu/menu_state_handler.h"

namespace loramel {
namespace {

constexpr float GAINS_DELAY = 0.4f;
constexpr float PROGRESS_BAR_DELAY = 0.6f;
constexpr float BACK_HOME_DELAY = 0.25f;
constexpr float GAINS_SECONDS = 1;

}  // namespace

void MenuAnimationSubmodule::OnMenuTransitionAnimationsEnd(bool tapToSkip) {
  if (!_properties.HasButtonGains()) return _properties.OnMenuProgressBarAnimations(tapToSkip);
  Delay(UntilReset(), GAINS_DELAY, _properties.OnMenuButtonsItemGainAnimations);
  // Both delays count from the same moment, so the bar starts 0.6 - 0.4 = 0.2 seconds after the
  // gains.
  Delay(UntilReset(), PROGRESS_BAR_DELAY, [this, tapToSkip] { _properties.OnMenuProgressBarAnimations(tapToSkip); });
}

void MenuAnimationSubmodule::OnMenuBackTransitionAnimationsEnd() {
  // `hasGains` is read now, not after the delay, so the gains and the popups' extra second always
  // agree.
  Delay(UntilReset(), BACK_HOME_DELAY, [this, hasGains = _properties.HasButtonGains()] {
    if (hasGains) _properties.OnMenuButtonsItemGainAnimations();
    _properties.OnMenuTransitionPushPopupSequence(hasGains ? GAINS_SECONDS : 0);
  });
}

void MenuAnimationSubmodule::SetMenuPageType(MenuPageType page) {
  if (_properties.stateHandler.GetMenuState() == MenuState::LEVEL_ENTER) return;
  // Stores the page even when it is not HOME; HOME after HOME does nothing.
  if (std::exchange(_menuPageType, page) != page && page == MenuPageType::HOME) OnMenuBackTransitionAnimationsEnd();
}

}  // namespace loramel
