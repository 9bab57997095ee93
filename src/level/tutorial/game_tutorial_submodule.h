#pragma once

#include "core/modules/submodule.h"
#include "level/game_component_holder.h"
#include "level/game_ui_holder.h"
#include "level/screen/game_state.h"
#include "level/tutorial/tutorial_control.h"
#include "wordsearch/levels/level.h"

namespace loramel {

struct LessonRoom;

class GameTutorialSubmoduleCallbacks;
class SoftSwipeTutorialController;
class WordTutorialController;
struct WordTutorialProperties;

// Runs a level's tutorials one after another, and reports the entry complete when none is left. It also teaches the
// jar when the first extra word lands in it, and runs the lessons that a special level's introduction asks for.
//
// Nothing of a tutorial outlasts its level: the end of the level and a reset take it away without its end action.
class GameTutorialSubmodule final : public Submodule {
 public:
  GameTutorialSubmodule(const GameComponentHolder& components, const GameUIHolder& uiHolder,
                        BaseStateHandler& stateHandler, GameTutorialSubmoduleCallbacks& callbacks)
      : _components(components), _uiHolder(uiHolder), _stateHandler(stateHandler), _callbacks(callbacks) {}

  void OnLevelCreated(const Level& level);
  void OnGameStartingAnimationsComplete() { ShowTutorials(); }
  void OnLevelEnd() { OnReset(); }

  // Both leave the state as it is, for the player must be able to swipe.
  void OpenBonusLevelTutorial(const Word& word, Action onEnded);
  void OpenLevelTypeWordTutorial(const Word& word, Action onEnded);

  void OnSwipeStarted();
  void OnSwipeEnded();
  void OnWordFound();
  void ShuffleButtonClicked();
  // An extra word has reached the jar, or found it full.
  void OfferExtraWordTutorial();
  void OnExtraWordPopupClosed();
  void DestroySoftSwipeTutorial();

  // The player is confined to one word.
  bool IsWordTutorialActive() const { return static_cast<bool>(_wordTutorial); }

 private:
  void OnReset() override;

  void ShowTutorials();
  void Complete(Tutorial tutorial);
  // Takes the board from the player now, and opens the tutorial a moment later.
  void OpenAfter(float seconds, Action open);

  void OpenHardSwipeTutorial();
  void OpenSoftSwipeTutorial();
  void OpenBoosterTutorial(Tutorial tutorial, DevadButton& button, std::string_view textKey, Action use);
  LessonRoom RoomForLessons() const;
  void OpenExtraWordTutorial();
  void OpenOppositeLevelTutorial();
  void OpenHeaderHighlight();

  template <class Controller>
  Controller& CreateWordTutorial(WordTutorialProperties& properties, Action onEnded);

  GameComponentHolder _components;
  GameUIHolder _uiHolder;
  BaseStateHandler& _stateHandler;
  GameTutorialSubmoduleCallbacks& _callbacks;

  Level _currentLevel;
  // Owns what is pending until the level ends or is left.
  Scope _level;
  std::set<Tutorial> _completed;
  Handle<WordTutorialController> _wordTutorial;
  Handle<SoftSwipeTutorialController> _softSwipeTutorial;
  // The jar's tutorial goes on in its popup.
  bool _isShowingJar = false;
};

}  // namespace loramel
