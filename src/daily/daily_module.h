#pragma once

#include "daily/callbacks/daily_part_callbacks.h"
#include "daily/callbacks/daily_play_callbacks.h"
#include "daily/daily_holders.h"
#include "daily/daily_state_handler.h"
#include "level/header/base_ui_submodule_callbacks.h"
#include "level/screen/play_module.h"
#include "level/transitions/game_transition_animations.h"

namespace loramel {

// The logic of the daily screen: a level's board, swipe, hints and buttons, with a quote in place of the word list. One
// module serves both parts of the puzzle, day after day, with a reset between them.
class DailyModule final : public PlayModule {
 public:
  explicit DailyModule(Node& screen);

  void PrepareGameSceneInFromMenuAnimation();
  // Builds the part that is due.
  void StartModule(bool fromMenu);
  void AnimateGameSceneIn();
  void AnimateGameSceneOut(Action onComplete);

 private:
  void CreateSubmodules();
  void AddBoard();
  void AddLevelController();
  void AddLevelSave();
  void AddLevelEnd();
  void AddTutorials();

  DailyComponentHolder _components;
  DailyUIHolder _ui;
  DailyStateHandler _stateHandler{submoduleHolder};
  GameTransitionAnimations _transitions;

  DailyPartCallbacks _partCallbacks{submoduleHolder, _stateHandler};
  DailySwipeSubmoduleCallbacks _swipeCallbacks{submoduleHolder, _stateHandler};
  DailyWordControllerCallbacks _wordCallbacks{submoduleHolder, _stateHandler};
  DailyExtraWordControllerCallbacks _extraWordCallbacks{submoduleHolder, _stateHandler};
  DailyHintSubmoduleCallbacks _hintCallbacks{submoduleHolder, _stateHandler};
  DailyBoardSubmoduleCallbacks _boardCallbacks{submoduleHolder, _stateHandler};
  BaseUISubmoduleCallbacks _uiCallbacks{submoduleHolder, _stateHandler};
};

}  // namespace loramel
