/*
 * Runs the tutorials of a level one after another. ShowTutorials asks TutorialControl which is due
 * and opens it; when that one ends, Complete records it in `_completed`, returns the game to IDLE
 * and calls ShowTutorials again, until nothing is due and OnLevelEntryComplete is called. The
 * delays and popup callbacks go through `_level`, which OnReset cancels, so they don't reach into
 * a level that has gone. Word tutorials and the soft swipe tutorial live as nodes on the screen
 * instead and are destroyed on reset.
 */
#include "level/tutorial/game_tutorial_submodule.h"

#include "core/prefs/player_prefs_manager.h"
#include "engine/templates/template_library.h"
#include "level/callbacks/game_tutorial_submodule_callbacks.h"
#include "level/intro/level_intro_history.h"
#include "level/intro/level_type_info.h"
#include "level/tutorial/bonus_level_tutorial_controller.h"
#include "level/tutorial/button_tutorials.h"
#include "level/tutorial/hard_swipe_tutorial_controller.h"
#include "level/tutorial/level_type_word_tutorial_controller.h"
#include "level/tutorial/soft_swipe_tutorial_controller.h"
#include "popups/tutorial/object_highlight_panel.h"

namespace loramel {
namespace {

constexpr float NEXT_FRAME = 0;
constexpr float EXTRA_WORD_TUTORIAL_DELAY = 0.3f;
constexpr float HEADER_SHINE_DELAY = 0.2f;

}  // namespace

void GameTutorialSubmodule::OnLevelCreated(const Level& level) {
  _currentLevel = level;
  // A player who has skipped the shuffle's tutorial is not asked again.
  std::erase_if(_completed, [](Tutorial tutorial) { return tutorial != Tutorial::SHUFFLE; });
}

void GameTutorialSubmodule::OnReset() {
  // Cancelled before the panel closes, so that its closing can't run Complete and open a tutorial
  // for the level being left.
  _level.CancelAll();
  _isShowingJar = false;
  DestroySoftSwipeTutorial();
  if (_wordTutorial) _wordTutorial->GetNode().Destroy();
  if (_stateHandler.CurrentState() == GameState::TUTORIAL) Service<PopupManager>().CloseTutorialPanel();
}

void GameTutorialSubmodule::ShowTutorials() {
  const std::optional<Tutorial> tutorial = TutorialControl(_currentLevel, _completed);
  if (!tutorial) return _callbacks.OnLevelEntryComplete();
  switch (*tutorial) {
    case Tutorial::HARD_SWIPE: return OpenHardSwipeTutorial();
    case Tutorial::EXTRA_WORD: return OpenAfter(EXTRA_WORD_TUTORIAL_DELAY, [this] { OpenExtraWordTutorial(); });
    case Tutorial::HINT:
      return OpenBoosterTutorial(*tutorial, *_uiHolder.hintButton, "hintTutorialText",
                                 [this] { _callbacks.OnHintTutorialButtonClicked(); });
    case Tutorial::SECOND_HINT:
      return OpenBoosterTutorial(*tutorial, *_uiHolder.secondHintButton, "secondHintTutorialText",
                                 [this] { _callbacks.OnSecondHintTutorialButtonClicked(); });
    case Tutorial::SHUFFLE:
      return OpenBoosterTutorial(*tutorial, *_uiHolder.shuffleButton, "shuffleTutorialText",
                                 [this] { _callbacks.OnShuffleButtonClicked(); });
    case Tutorial::SOFT_SWIPE:
      // It runs in the background until the level ends.
      OpenSoftSwipeTutorial();
      // Entry is complete at once: this case neither changes the state nor calls Complete, so
      // nothing further is looked for behind the running tutorial.
      return _callbacks.OnLevelEntryComplete();
    case Tutorial::OPPOSITE_LEVEL: return OpenAfter(NEXT_FRAME, [this] { OpenOppositeLevelTutorial(); });
    case Tutorial::HEADER_HIGHLIGHT: return OpenAfter(NEXT_FRAME, [this] { OpenHeaderHighlight(); });
  }
}

// The tutorial is recorded first, so that TutorialControl sees it as done when asked again. IDLE
// comes before ShowTutorials because the next tutorial may set TUTORIAL, which a later change
// would overwrite.
void GameTutorialSubmodule::Complete(Tutorial tutorial) {
  _completed.insert(tutorial);
  _stateHandler.ChangeGameState(GameState::IDLE);
  ShowTutorials();
}

// The state changes before the wait, not after it, so during those seconds OfferExtraWordTutorial
// already returns early and can't open a second tutorial.
void GameTutorialSubmodule::OpenAfter(float seconds, Action open) {
  _callbacks.OnTutorialOpened();
  _stateHandler.ChangeGameState(GameState::TUTORIAL);
  Delay(_level, seconds, std::move(open));
}

// Fills in the shared part of `properties` in place, so the caller must hand the same object to
// InitializeTutorial afterwards.
template <class Controller>
Controller& GameTutorialSubmodule::CreateWordTutorial(WordTutorialProperties& properties, Action onEnded) {
  properties.levelInfoHolderRectTransform = _components.levelInfoHolderRectTransform;
  properties.room = BalloonRoom::Of(_components);
  properties.OnTutorialStarted = [this](const Word& word) { _callbacks.WordTutorialStarted(word); };
  properties.OnTutorialEnded = [this, onEnded = std::move(onEnded)] {
    // Cleared before `onEnded`, which for the hard swipe runs Complete and may put the next
    // tutorial's controller here; clearing afterwards would lose it.
    _wordTutorial = nullptr;
    _callbacks.WordTutorialEnded();
    onEnded();
  };
  auto& controller = Instantiate<Controller>(Controller::TEMPLATE, *_components.wholeScreenHolderRectTransform);
  _wordTutorial = controller;
  return controller;
}

void GameTutorialSubmodule::OpenHardSwipeTutorial() {
  const bool isFirstLevel = _currentLevel.level == 1;
  HardSwipeTutorialProperties properties{
      .allWords = _currentLevel.words,
      .headerShineAnimationController = _components.levelInfoHeaderShineAnimationController,
      .previewHolderRectTransform = _components.wordPreview,
      .showDescription = isFirstLevel,
  };
  CreateWordTutorial<HardSwipeTutorialController>(properties, [this] {
    Complete(Tutorial::HARD_SWIPE);
  }).InitializeTutorial(properties, isFirstLevel, MaxHighlightWidth());
}

// Not one of the cases of ShowTutorials: nothing is added to `_completed`, and what follows is up
// to `onEnded`.
void GameTutorialSubmodule::OpenBonusLevelTutorial(const Word& word, Action onEnded) {
  WordTutorialProperties properties;
  CreateWordTutorial<BonusLevelTutorialController>(properties, std::move(onEnded))
      .InitializeTutorial(word, properties, MaxHighlightWidth());
}

void GameTutorialSubmodule::OpenLevelTypeWordTutorial(const Word& word, Action onEnded) {
  LevelTypeWordTutorialProperties properties{
      .levelType = _currentLevel.levelType,
      .balloonAnchorRectTransform = _uiHolder.levelTypeInfoButtonController->HolderRectTransform(),
  };
  CreateWordTutorial<LevelTypeWordTutorialController>(properties, std::move(onEnded))
      .InitializeTutorial(word, properties, MaxHighlightWidth());
}

void GameTutorialSubmodule::OpenSoftSwipeTutorial() {
  DestroySoftSwipeTutorial();
  _softSwipeTutorial = Instantiate<SoftSwipeTutorialController>(
      SoftSwipeTutorialController::TEMPLATE, *_components.wholeScreenHolderRectTransform,
      SoftSwipeTutorialProperties{_currentLevel.words, GetSoftSwipeDelay(_currentLevel.level), MaxHighlightWidth()});
}

void GameTutorialSubmodule::DestroySoftSwipeTutorial() {
  if (_softSwipeTutorial) _softSwipeTutorial->GetNode().Destroy();
}

void GameTutorialSubmodule::OpenBoosterTutorial(Tutorial tutorial, DevadButton& button, std::string_view textKey,
                                                Action use) {
  // The end comes first: a hint that cannot be paid for opens the shop, which needs the header back in play.
  const auto onEnd = _level.WhileAlive([this, tutorial, use = std::move(use)](bool wasPressed) {
    Complete(tutorial);
    if (wasPressed) use();
  });
  // `button` and the text behind `textKey` are only referred to across the delay, so both must
  // outlive it; the keys passed by ShowTutorials are string literals.
  OpenAfter(NEXT_FRAME,
            [this, &button, textKey, onEnd] { ShowBoosterTutorial(button, textKey, RoomForLessons(), onEnd); });
}

LessonRoom GameTutorialSubmodule::RoomForLessons() const {
  return {_components.boardGroupHolderRectTransform, _components.letterHolder, _components.levelInfoHolderRectTransform,
          _components.topHolderCanvasGroup->GetNode()};
}

// When the moment is not right, the next level's start makes up for it.
void GameTutorialSubmodule::OfferExtraWordTutorial() {
  if (PlayerPrefsManager::GetBool(PlayerPrefKeys::EXTRA_WORD_TUTORIAL)) return;
  if (_stateHandler.CurrentState() != GameState::IDLE || _wordTutorial) return;
  OpenAfter(NEXT_FRAME, [this] { OpenExtraWordTutorial(); });
}

// A skip completes the tutorial at once. A press leaves that to OnExtraWordPopupClosed, so the
// next tutorial waits until the jar's popup has gone.
void GameTutorialSubmodule::OpenExtraWordTutorial() {
  DestroySoftSwipeTutorial();
  ShowExtraWordTutorial(*_uiHolder.extraWordsButton, _level.WhileAlive([this](bool wasPressed) {
    if (!wasPressed) return Complete(Tutorial::EXTRA_WORD);
    _isShowingJar = true;
    _callbacks.OnExtraWordButtonClicked();
  }),
                        RoomForLessons());
}

void GameTutorialSubmodule::OnExtraWordPopupClosed() {
  // The exchange reads and clears the flag in one go: a popup opened without the tutorial finds
  // false and does nothing, and a second close can't complete it twice.
  if (std::exchange(_isShowingJar, false)) Complete(Tutorial::EXTRA_WORD);
}

// Recorded only when the info closes, so a reset while it is open leaves both marks unset.
void GameTutorialSubmodule::OpenOppositeLevelTutorial() {
  OpenLevelTypeInfo(LevelType::OPPOSITE, _uiHolder, _level.WhileAlive([this] {
    MarkLevelTypeIntroShown();
    PlayerPrefsManager::SetBool(PlayerPrefKeys::OPPOSITE_LEVEL_TUTORIAL, true);
    Complete(Tutorial::OPPOSITE_LEVEL);
  }));
}

void GameTutorialSubmodule::OpenHeaderHighlight() {
  OpenPopup<ObjectHighlightPanel>(
      {
          .objectToHighlight = _components.levelInfoHolderRectTransform,
          .Callback = _level.WhileAlive([this] { _components.levelInfoHeaderShineAnimationController->Animate(); }),
          .callbackDelay = HEADER_SHINE_DELAY,
      },
      _level.WhileAlive([this] {
        MarkLevelTypeIntroShown();
        Complete(Tutorial::HEADER_HIGHLIGHT);
      }));
}

void GameTutorialSubmodule::OnSwipeStarted() {
  if (_wordTutorial) _wordTutorial->OnSwipeStarted();
  if (_softSwipeTutorial) _softSwipeTutorial->OnSwipeStarted();
}

void GameTutorialSubmodule::OnSwipeEnded() {
  if (_wordTutorial) _wordTutorial->OnSwipeEnded();
  if (_softSwipeTutorial) _softSwipeTutorial->OnSwipeEnded();
}

void GameTutorialSubmodule::OnWordFound() {
  // Told before the word tutorial, whose end may run Complete and open a new soft swipe tutorial;
  // in the other order that one would be told of a word found before it began.
  if (_softSwipeTutorial) _softSwipeTutorial->OnWordFound();
  if (_wordTutorial) _wordTutorial->OnWordFound();
}

void GameTutorialSubmodule::ShuffleButtonClicked() {
  // A shuffle is passed on as a found word, to the soft swipe tutorial only.
  if (_softSwipeTutorial) _softSwipeTutorial->OnWordFound();
}

}  // namespace loramel
