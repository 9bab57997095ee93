#pragma once

#include "core/modules/submodule.h"
#include "menu/pager/menu_page.h"

namespace loramel {

struct MenuAnimationSubmoduleProperties {
  const MenuStateHandler& stateHandler;
  std::function<bool()> HasButtonGains;
  Action OnMenuButtonsItemGainAnimations;
  std::function<void(bool tapToSkip)> OnMenuProgressBarAnimations;
  std::function<void(float delay)> OnMenuTransitionPushPopupSequence;
};

// The menu's sequencer. It lets the event buttons show their gains first: before the level-progress bar after a level,
// and before the pushed popups when the player comes back to the home page.
class MenuAnimationSubmodule final : public Submodule {
 public:
  explicit MenuAnimationSubmodule(MenuAnimationSubmoduleProperties properties) : _properties(std::move(properties)) {}

  // The flower has done its part of a level's end.
  void OnMenuTransitionAnimationsEnd(bool tapToSkip);
  void OnMenuBackTransitionAnimationsEnd();
  void SetMenuPageType(MenuPageType page);

 private:
  MenuAnimationSubmoduleProperties _properties;
  MenuPageType _menuPageType = MenuPageType::HOME;
};

}  // namespace loramel
