/*
 * Keeps the menu's current state and, on each real change, hands the matching set of switches to
 * _apply. Delayed changes and closing popups go through ChangeMenuState too, so the switches
 * always follow from the state.
 */
#include "menu/menu_state_handler.h"

#include "engine/tween/routine.h"

namespace loramel {
namespace {

// Switches that a state does not name are off. An unset transitionAllowed means no change, so
// going from IDLE to POPUP turns the input off but leaves transitions allowed.
MenuSwitches SwitchesOf(MenuState state) {
  switch (state) {
    case MenuState::NOT_INITIALIZED:
    case MenuState::LEVEL_ENTER: return {.transitionAllowed = false};
    case MenuState::ANIMATION:
    case MenuState::POPUP: break;
    case MenuState::IDLE:
      return {.headerButtons = true,
              .playButton = true,
              .pagerDrag = true,
              .pages = true,
              .bottomBar = true,
              .transitionAllowed = true};
    case MenuState::PAGE_SCROLL: return {.pagerDrag = true, .bottomBar = true, .transitionAllowed = true};
    case MenuState::SHOP_SCROLL:
    case MenuState::EXPLORE_SCROLL:
    case MenuState::COLLECTION_SCROLL:
    case MenuState::DAILY_SCROLL: return {.pages = true};
    case MenuState::PLAY_BUTTON: return {.playButton = true};
  }
  return {};
}

}  // namespace

void MenuStateHandler::ChangeMenuState(MenuState state) {
  // Asking for the present state returns before the cancelling, so a pending delayed change
  // survives it.
  if (std::exchange(_state, state) == state) return;
  _delayedChange.CancelAll();
  _apply(SwitchesOf(state));
}

void MenuStateHandler::ChangeMenuStateWithDelay(MenuState state) {
  DelayOneFrame(_delayedChange, [this, state] { ChangeMenuState(state); });
}

void MenuStateHandler::ChangeMenuStateToIdleAfterPlayButtonAnimation() {
  if (_state == MenuState::PLAY_BUTTON) ChangeMenuState(MenuState::IDLE);
}

Action MenuStateHandler::BeginPopup() {
  if (_state != MenuState::LEVEL_ENTER) ChangeMenuState(MenuState::POPUP);
  return WhileAlive([this] { OnPanelClosed(); });
}

void MenuStateHandler::OnPanelClosed() {
  if (_state != MenuState::LEVEL_ENTER) ChangeMenuState(MenuState::IDLE);
}

}  // namespace loramel
