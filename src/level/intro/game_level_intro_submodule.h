#pragma once

#include "core/modules/submodule.h"
#include "level/game_component_holder.h"
#include "level/game_ui_holder.h"
#include "level/screen/game_state.h"
#include "wordsearch/levels/level.h"

namespace loramel {

struct GameLevelIntroSubmoduleCallbacks {
  // Each teaches on that word, and has the action called when the player has found it.
  std::function<void(const Word&, Action)> OpenBonusLevelTutorial;
  std::function<void(const Word&, Action)> OpenLevelTypeWordTutorial;
  Action OnLevelIntroComplete;
};

// Opens a special level with its kind's announcement and, the first time that the kind appears, its lesson. Any other
// level, and one that the player comes back to, goes straight on.
class GameLevelIntroSubmodule final : public Submodule {
 public:
  GameLevelIntroSubmodule(const GameComponentHolder& components, const GameUIHolder& uiHolder,
                          BaseStateHandler& stateHandler, GameLevelIntroSubmoduleCallbacks callbacks)
      : _components(components), _uiHolder(uiHolder), _stateHandler(stateHandler), _callbacks(std::move(callbacks)) {}

  void OnLevelCreated(const Level& level) { _currentLevel = level; }
  void Begin();

 private:
  void OpenLevelTypeIntroPopup();
  void OnIntroClosed();
  void OpenLevelTypeTutorial(Action onEnded);
  void CompleteLevelIntro();

  GameComponentHolder _components;
  GameUIHolder _uiHolder;
  BaseStateHandler& _stateHandler;
  GameLevelIntroSubmoduleCallbacks _callbacks;
  Level _currentLevel;
};

}  // namespace loramel
