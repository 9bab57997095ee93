#pragma once

#include <optional>

#include "engine/base/owner.h"
#include "menu/menu_state.h"

namespace loramel {

// What a state lets the player do.
struct MenuSwitches {
  bool headerButtons = false;
  bool playButton = false;
  bool pagerDrag = false;
  // The pages' own scrolling and buttons.
  bool pages = false;
  bool bottomBar = false;
  // Whether coming back to the home page may push popups. Most states leave this as it was.
  std::optional<bool> transitionAllowed;
};

// The menu's one state machine. Nothing else switches the menu's input on or off.
class MenuStateHandler : public Owner {
 public:
  explicit MenuStateHandler(std::function<void(const MenuSwitches&)> apply) : _apply(std::move(apply)) {}

  MenuState GetMenuState() const { return _state; }
  // Does nothing for the present state.
  void ChangeMenuState(MenuState state);
  // On the next frame, unless the state has changed meanwhile.
  void ChangeMenuStateWithDelay(MenuState state);
  void ChangeMenuStateToIdleAfterPlayButtonAnimation();

  // Enters POPUP and gives the close action for the popup that is about to open. That returns to IDLE, unless the
  // popup has started a level.
  [[nodiscard]] Action BeginPopup();

 private:
  void OnPanelClosed();

  std::function<void(const MenuSwitches&)> _apply;
  MenuState _state = MenuState::NOT_INITIALIZED;
  Scope _delayedChange;
};

}  // namespace loramel
