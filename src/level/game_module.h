#pragma once

#include "core/ui/global_component_holder.h"
#include "level/callbacks/board_submodule_callbacks.h"
#include "level/callbacks/extra_word_controller_callbacks.h"
#include "level/callbacks/game_hint_submodule_callbacks.h"
#include "level/callbacks/game_tutorial_submodule_callbacks.h"
#include "level/callbacks/game_ui_submodule_callbacks.h"
#include "level/callbacks/level_controller_submodule_callbacks.h"
#include "level/callbacks/level_creator_submodule_callbacks.h"
#include "level/callbacks/level_end_submodule_callbacks.h"
#include "level/callbacks/level_save_submodule_callbacks.h"
#include "level/callbacks/swipe_submodule_callbacks.h"
#include "level/callbacks/word_controller_callbacks.h"
#include "level/game_component_holder.h"
#include "level/game_state_handler.h"
#include "level/game_ui_holder.h"
#include "level/screen/play_module.h"
#include "level/start_queue/level_start_popups.h"
#include "level/transitions/game_transition_animations.h"

namespace loramel {

// The logic of the level screen: it makes the submodules and points each at its callbacks. One module serves level
// after level, with a reset between them.
class GameModule final : public PlayModule {
 public:
  GameModule(Node& screen, const GlobalComponentHolder& globalComponentHolder);

  void PrepareGameSceneInFromMenuAnimation(bool fromEndgame);
  // Builds the player's current level.
  void StartModule();
  // Play can begin some time after this has ended: a popup, an introduction or a tutorial may come first.
  void AnimateGameSceneIn();
  void AnimateGameSceneOut(Action onComplete);

 private:
  void CreateSubmodules();
  void AddBoard();
  void AddLevelController();
  void AddLevelSave();
  void AddLevelCreator();
  void AddWordList();
  void AddLevelEnd();
  void AddLevelTypes();
  void AddPopupController();
  void AddLevelIntro();

  GlobalComponentHolder _global;
  GameComponentHolder _components;
  GameUIHolder _ui;
  GameStateHandler _stateHandler{submoduleHolder};
  GameTransitionAnimations _transitions;
  LevelStartPopups _levelStartPopups{_ui};

  BoardSubmoduleCallbacks _boardCallbacks{submoduleHolder, _stateHandler};
  SwipeSubmoduleCallbacks _swipeCallbacks{submoduleHolder, _stateHandler};
  LevelCreatorSubmoduleCallbacks _levelCreatorCallbacks{submoduleHolder, _stateHandler};
  LevelSaveSubmoduleCallbacks _levelSaveCallbacks{submoduleHolder, _stateHandler};
  GameHintSubmoduleCallbacks _hintCallbacks{submoduleHolder, _stateHandler};
  WordControllerCallbacks _wordCallbacks{submoduleHolder, _stateHandler};
  LevelControllerSubmoduleCallbacks _levelControllerCallbacks{submoduleHolder, _stateHandler};
  GameTutorialSubmoduleCallbacks _tutorialCallbacks{submoduleHolder, _stateHandler};
  ExtraWordControllerCallbacks _extraWordCallbacks{submoduleHolder, _stateHandler};
  LevelEndSubmoduleCallbacks _levelEndCallbacks{submoduleHolder, _stateHandler};
  GameUISubmoduleCallbacks _uiCallbacks{submoduleHolder, _stateHandler};
};

}  // namespace loramel
