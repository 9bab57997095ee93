/*
 * Adds a level's own steps to the shared header actions: the tutorials hear of them, and the level
 * type's info opens as a popup. Each override runs the base action first.
 */
#include "level/callbacks/game_ui_submodule_callbacks.h"

#include "level/intro/level_type_info.h"
#include "level/tutorial/game_tutorial_submodule.h"

namespace loramel {

void GameUISubmoduleCallbacks::OnLevelTypeInfoButtonClicked(LevelType type, const GameUIHolder& uiHolder) {
  // The state stays at POPUP until the info calls back, and WhileAlive ties that callback to this
  // object, which it captures.
  ChangeGameState(GameState::POPUP);
  OpenLevelTypeInfo(type, uiHolder, WhileAlive([this] { ChangeGameState(GameState::IDLE); }));
}

void GameUISubmoduleCallbacks::OnHomeButtonClicked() {
  BaseUISubmoduleCallbacks::OnHomeButtonClicked();
  Get<GameTutorialSubmodule>().DestroySoftSwipeTutorial();
}

void GameUISubmoduleCallbacks::OnShuffleButtonClicked() {
  BaseUISubmoduleCallbacks::OnShuffleButtonClicked();
  Get<GameTutorialSubmodule>().ShuffleButtonClicked();
}

void GameUISubmoduleCallbacks::OnExtraWordPopupClosed() {
  BaseUISubmoduleCallbacks::OnExtraWordPopupClosed();
  Get<GameTutorialSubmodule>().OnExtraWordPopupClosed();
}

}  // namespace loramel
