/*
 * Assembles the daily screen from submodules and drives it through entry, play and exit. The
 * constructor creates the submodules once and joins them through callback objects and lambdas.
 * Entering from the menu takes three steps in order: prepare the scene, start the part that is
 * due, animate it in. When the level controller reports the end of a level, the level-end
 * submodule either comes back to StartModule for the next part or fires the event that leads to
 * the menu.
 */
#include "daily/daily_module.h"

#include "core/services/event_bus.h"
#include "daily/creation/daily_level_creator_submodule.h"
#include "daily/header/daily_ui_submodule.h"
#include "daily/level_end/daily_level_end_submodule.h"
#include "daily/quote/daily_word_display_submodule.h"
#include "daily/tutorial/daily_tutorial_submodule.h"
#include "level/board/board_submodule.h"
#include "level/hints/hint_reminder_submodule.h"
#include "level/rules/level_controller_submodule.h"
#include "level/save/level_save_submodule.h"
#include "level/statistics/level_statistic_submodule.h"
#include "payloads/navigation.h"
#include "platform/ads/mediation_manager.h"

namespace loramel {
namespace {

// The daily page that follows has no gear of its own in the corner.
constexpr ExitTiming DAILY_EXIT{
    .delay = 0, .titleSeconds = 0.3f, .headerLeaves = true, .shrinkSeconds = 0.25f, .followerLag = 0.05f};

}  // namespace

// The submodules are created in the body and not in the initializer list, because they are wired
// to callback objects that are declared after `_transitions` and exist only once all members are
// built.
DailyModule::DailyModule(Node& screen)
    : _components(screen),
      _ui(screen),
      _transitions(_components, *_ui.levelNumberText, {_components.wordDisplayHolderRectTransform}, DAILY_EXIT) {
  CreateSubmodules();
  Get<DailyUISubmodule>().EarlyInitialize();
}

void DailyModule::PrepareGameSceneInFromMenuAnimation() {
  Get<DailyUISubmodule>().EarlyAwake();
  _transitions.PrepareGameSceneInAnimation(/*fromEndgame=*/false);
}

void DailyModule::StartModule(bool fromMenu) {
  Service<MediationManager>().ShowBanner(true);
  Get<DailyUISubmodule>().StartModule();
  // This comes before CreateLevel, which reports the level to OnLevelCreated before it returns, so
  // whatever reacts to the new level finds the state at LEVEL_START already.
  _stateHandler.ChangeGameState(GameState::LEVEL_START);
  Get<DailyLevelCreatorSubmodule>().CreateLevel(fromMenu);
}

void DailyModule::AnimateGameSceneIn() {
  // The slide from one part to the next ends in the same OnLevelShown, set in AddLevelEnd, so a
  // part is announced as shown whichever way it came in.
  _transitions.AnimateGameSceneIn().OwnedBy(*this).OnComplete([this] { _partCallbacks.OnLevelShown(); });
}

void DailyModule::AnimateGameSceneOut(Action onComplete) {
  _transitions.AnimateGameSceneOut().OwnedBy(*this).OnComplete(std::move(onComplete));
}

// They are reset and destroyed in this order too.
void DailyModule::CreateSubmodules() {
  AddInputSubmodules(_components, _swipeCallbacks, _hintCallbacks, _wordCallbacks);
  AddBoard();
  AddLevelController();
  AddLevelSave();
  submoduleHolder.AddSubmodule<DailyLevelCreatorSubmodule>(CallTo(_partCallbacks, &DailyPartCallbacks::OnLevelCreated));
  submoduleHolder.AddSubmodule<DailyWordDisplaySubmodule>(*_components.wordDisplayHolderRectTransform,
                                                          *_ui.levelQuoteText);
  submoduleHolder.AddSubmodule<DailyUISubmodule>(_ui, _uiCallbacks);
  AddLevelEnd();
  AddTutorials();
  AddAssistSubmodules(_components, _ui, _stateHandler, _hintCallbacks, _extraWordCallbacks);
  submoduleHolder.AddSubmodule<LevelStatisticSubmodule>();
  submoduleHolder.AddSubmodule<HintReminderSubmodule>(_hintCallbacks.ReminderProperties(_ui.hintButton->GetNode()));
}

void DailyModule::AddBoard() {
  BoardSubmoduleProperties properties = BoardProperties(_components, _ui);
  // Over the top of the board, below the saying, so that the player sees the word land in it.
  properties.ribbonCeiling = _components.wordDisplayBgRectTransform;
  properties.OnLettersCreated = CallTo(_boardCallbacks, &DailyBoardSubmoduleCallbacks::OnLettersCreated);
  properties.OnExtraWordHit = CallTo(_boardCallbacks, &DailyBoardSubmoduleCallbacks::OnExtraWordHit);
  submoduleHolder.AddSubmodule<BoardSubmodule>(std::move(properties));
}

void DailyModule::AddLevelController() {
  // The level-end submodule is added after this one, so the lambda looks it up when a level ends
  // and not while the submodules are being created.
  submoduleHolder.AddSubmodule<LevelControllerSubmodule>(LevelControllerSubmoduleProperties{
      .OnLevelEnd = [this] { Get<DailyLevelEndSubmodule>().LevelEndLogic(); },
  });
}

void DailyModule::AddLevelSave() {
  submoduleHolder.AddSubmodule<LevelSaveSubmodule>(LevelSaveSubmoduleProperties{
      .SaveDataExists = CallTo(_partCallbacks, &DailyPartCallbacks::SaveDataExists),
      .SaveDataDoesNotExist = CallTo(_partCallbacks, &DailyPartCallbacks::SaveDataDoesNotExist),
  });
}

void DailyModule::AddLevelEnd() {
  // The submodules are reused, not rebuilt: the reset has to clear the solved part before
  // StartModule fills them again. This is the route from the first part to the second, while an
  // entry through DailyModuleCreator passes true for `fromMenu`.
  const auto createNewGame = [this] {
    OnReset();
    StartModule(/*fromMenu=*/false);
  };
  submoduleHolder.AddSubmodule<DailyLevelEndSubmodule>(DailyLevelEndSubmoduleProperties{
      .screen = _components,
      .OnLevelEnd = CallTo(_partCallbacks, &DailyPartCallbacks::OnLevelEnd),
      .CreateNewGame = createNewGame,
      .OnGameToGameAnimationComplete = CallTo(_partCallbacks, &DailyPartCallbacks::OnLevelShown),
      .LevelEndToMenu = [] { Fire<DailyLevelEndEvent>(); },
  });
}

void DailyModule::AddTutorials() {
  // Each lookup waits until its lambda runs, which lets the tutorial reach HintReminderSubmodule
  // although CreateSubmodules adds that one last.
  submoduleHolder.AddSubmodule<DailyTutorialSubmodule>(DailyTutorialSubmoduleProperties{
      .components = _components,
      .extraWordsButton = *_ui.extraWordsButton,
      .stateHandler = _stateHandler,
      .OnHardSwipeStarted = [this](const Word& word) { Get<SwipeSubmodule>().DisableLettersExcept(word.letters); },
      .OnHardSwipeEnded = [this] { Get<SwipeSubmodule>().ResetDisabledLetters(); },
      .OnTutorialOpened = [this] { Get<SwipeSubmodule>().OnTutorialOpened(); },
      .OpenExtraWordPopup = [this] { Get<DailyUISubmodule>().OpenExtraWordPopup(); },
      .OnLevelEntryComplete = [this] { Get<HintReminderSubmodule>().OnLevelEntryComplete(); },
  });
}

}  // namespace loramel
