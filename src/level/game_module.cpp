/*
 * Builds the level screen's submodules and wires them together through callback objects, so that
 * one submodule's result reaches the others without direct links. StartModule() creates a level,
 * and the creator reports it to the callbacks before returning. Once the scene has come in, the
 * popup queue runs, its end begins the intro, and the intro's completion is passed to the
 * tutorials. The level-end submodule can restart the module for the next level.
 */
#include "level/game_module.h"

#include "core/services/event_bus.h"
#include "events/competitive/versus/banner/versus_notification_submodule.h"
#include "events/weekend/weekend_event_ingame_progress_animation.h"
#include "events/weekend/weekend_event_manager.h"
#include "level/board/board_submodule.h"
#include "level/creation/level_creator_submodule.h"
#include "level/header/game_ui_submodule.h"
#include "level/hints/hint_reminder_submodule.h"
#include "level/hints/second_hint_submodule.h"
#include "level/intro/game_level_intro_submodule.h"
#include "level/level_end/level_end_submodule.h"
#include "level/level_types/hint_attack_level_submodule.h"
#include "level/level_types/key_word_level_submodule.h"
#include "level/level_types/windy_level_submodule.h"
#include "level/rules/level_controller_submodule.h"
#include "level/save/level_save_submodule.h"
#include "level/start_queue/game_popup_controller_submodule.h"
#include "level/statistics/level_statistic_submodule.h"
#include "level/statistics/level_streak_submodule.h"
#include "level/tutorial/game_tutorial_submodule.h"
#include "level/word_list/word_display_submodule.h"
#include "payloads/level.h"

namespace loramel {
namespace {

constexpr ExitTiming LEVEL_EXIT{.delay = 0.1f, .titleSeconds = 0.25f, .shrinkSeconds = 0.2f, .followerLag = 0.1f};

// Passed to the board as a function, so the event can be asked when the range is needed rather
// than when the board is built. An empty result means that no collectible is available.
std::optional<CollectibleRange> GetWeekendCollectibleRange() {
  const auto& event = Service<WeekendEventManager>();
  if (!event.IsInGameCollectibleAvailable()) return std::nullopt;
  return CollectibleRange{event.GetParameters().minCollectibles, event.GetParameters().maxCollectibles};
}

// Returns a string of its own, so the caller does not depend on the lifetime of the theme's name.
std::string GetWeekendMarkerName() { return std::string(Service<WeekendEventManager>().GetCurrentTheme().name); }

}  // namespace

// The transitions are built from _components and _ui, so both must be declared before _transitions
// in the class: members are initialised in order of declaration, whatever the order written here.
GameModule::GameModule(Node& screen, const GlobalComponentHolder& globalComponentHolder)
    : _global(globalComponentHolder),
      _components(screen),
      _ui(screen),
      _transitions(_components, *_ui.levelNumberText,
                   {_components.wordDisplayHolderRectTransform, _components.levelInfoTableRectTransform,
                    _components.levelInfoFlowerRectTransform},
                   LEVEL_EXIT) {
  // Has to come before the first Get, which looks for submodules that are added here.
  CreateSubmodules();
  Get<GameUISubmodule>().EarlyInitialize();
}

void GameModule::PrepareGameSceneInFromMenuAnimation(bool fromEndgame) {
  Get<GameUISubmodule>().EarlyAwake();
  _transitions.PrepareGameSceneInAnimation(fromEndgame);
}

void GameModule::StartModule() {
  Get<GameUISubmodule>().StartModule();
  // The state is set before the level is created, because CreateLevel() runs the level-created
  // callback before it returns, and whatever that reaches should already find LEVEL_START.
  _stateHandler.ChangeGameState(GameState::LEVEL_START);
  Get<LevelCreatorSubmodule>().CreateLevel();
}

void GameModule::AnimateGameSceneIn() {
  Fire<LevelStartEvent>();
  // The popup queue waits for the animation to finish. A level that follows another without the
  // menu gets its queue from LevelEndSubmoduleCallbacks::OnGameToGameAnimationComplete() instead.
  _transitions.AnimateGameSceneIn().OwnedBy(*this).OnComplete(
      [this] { Get<GamePopupControllerSubmodule>().SetLevelStartPopupActionQueue(); });
}

void GameModule::AnimateGameSceneOut(Action onComplete) {
  _transitions.AnimateGameSceneOut().OwnedBy(*this).OnComplete(std::move(onComplete));
}

// They are reset and destroyed in this order too.
void GameModule::CreateSubmodules() {
  // The position of a call matters where a later step fetches a submodule at once, as
  // AddLevelIntro() does with the tutorials. Lambdas that call Get only when they run may name
  // submodules added further down.
  AddInputSubmodules(_components, _swipeCallbacks, _hintCallbacks, _wordCallbacks);
  AddBoard();
  AddLevelController();
  AddLevelSave();
  AddLevelCreator();
  AddWordList();
  submoduleHolder.AddSubmodule<GameUISubmodule>(_ui, _components, _uiCallbacks);
  AddLevelEnd();
  submoduleHolder.AddSubmodule<GameTutorialSubmodule>(_components, _ui, _stateHandler, _tutorialCallbacks);
  AddAssistSubmodules(_components, _ui, _stateHandler, _hintCallbacks, _extraWordCallbacks);
  AddLevelTypes();
  submoduleHolder.AddSubmodule<LevelStreakSubmodule>();
  submoduleHolder.AddSubmodule<LevelStatisticSubmodule>();
  submoduleHolder.AddSubmodule<HintReminderSubmodule>(_hintCallbacks.ReminderProperties(_ui.hintButton->GetNode()));
  submoduleHolder.AddSubmodule<VersusNotificationSubmodule>(
      VersusNotificationSubmoduleProperties{.parent = _components.safeAreaRectTransform});
  AddPopupController();
  AddLevelIntro();
}

void GameModule::AddBoard() {
  // Starts from the properties that the shared helper fills in from the components and the UI,
  // then sets those particular to this screen. The object is moved into the submodule at the end,
  // so every field must be set before that.
  BoardSubmoduleProperties properties = BoardProperties(_components, _ui);
  properties.levelEndHighlightMovementConfinement = _components.levelEndHighlightMovementConfinementRectTransform;
  properties.ribbonHolder = _components.levelInfoHolderRectTransform;
  properties.wordDisplayCanvasGroup = _components.wordDisplayCanvasGroup;
  properties.levelInfoCanvasGroup = _components.levelInfoCanvasGroup;
  properties.bottomButtonHolderCanvasGroup = _components.bottomButtonHolderCanvasGroup;
  properties.OnLettersCreated = CallTo(_boardCallbacks, &BoardSubmoduleCallbacks::OnLettersCreated);
  properties.OnWordDisplayLineHeightCalculated =
      CallTo(_boardCallbacks, &BoardSubmoduleCallbacks::OnWordDisplayLineHeightCalculated);
  properties.OnExtraWordHit = CallTo(_boardCallbacks, &BoardSubmoduleCallbacks::OnExtraWordHit);
  properties.GetWeekendCollectibleRange = GetWeekendCollectibleRange;
  submoduleHolder.AddSubmodule<BoardSubmodule>(std::move(properties));
}

void GameModule::AddLevelController() {
  // Two separate endings are wired, one of them for key-word levels, and both lead to the same
  // callback object.
  submoduleHolder.AddSubmodule<LevelControllerSubmodule>(LevelControllerSubmoduleProperties{
      .OnLevelEnd = CallTo(_levelControllerCallbacks, &LevelControllerSubmoduleCallbacks::OnLevelEnd),
      .OnKeyWordLevelEnd = CallTo(_levelControllerCallbacks, &LevelControllerSubmoduleCallbacks::OnKeyWordLevelEnd),
  });
}

void GameModule::AddLevelSave() {
  // All three go to one callback object, which remembers the level type and puts it into the start
  // event. The type must therefore be set before either of the other two is called.
  submoduleHolder.AddSubmodule<LevelSaveSubmodule>(LevelSaveSubmoduleProperties{
      .SaveDataExists = CallTo(_levelSaveCallbacks, &LevelSaveSubmoduleCallbacks::SaveDataExists),
      .SaveDataDoesNotExist = CallTo(_levelSaveCallbacks, &LevelSaveSubmoduleCallbacks::SaveDataDoesNotExist),
      .SetLevelTypeAction = CallTo(_levelSaveCallbacks, &LevelSaveSubmoduleCallbacks::SetLevelType),
  });
}

void GameModule::AddLevelCreator() {
  submoduleHolder.AddSubmodule<LevelCreatorSubmodule>(
      CallTo(_levelCreatorCallbacks, &LevelCreatorSubmoduleCallbacks::OnLevelCreated));
}

void GameModule::AddWordList() {
  // The marker's name is handed over as a function and not as text, so a change of theme can still
  // be noticed after construction. std::ref makes bind_front hold a reference to the canvas node
  // instead of a copy, so that node must outlive this submodule.
  submoduleHolder.AddSubmodule<WordDisplaySubmodule>(WordDisplaySubmoduleProperties{
      .wordDisplayHolderRectTransform = _components.wordDisplayHolderRectTransform,
      .wordDisplayTopEdgeImage = _components.wordDisplayTopEdgeImage->GetNode(),
      .wordDisplayBotEdgeImage = _components.wordDisplayBottomEdgeImage->GetNode(),
      .wordDisplayBg = _components.wordDisplayBgRectTransform,
      .shopHolderRectTransform = _ui.shopButton->GetNode().Find("holder"),
      .shopCoinImageRectTransform = _ui.shopButtonCoinIconRectTransform,
      .animatedCoinText = _ui.shopButtonText,
      .GetWeekendMarkerName = GetWeekendMarkerName,
      .PlayWeekendCollectible =
          std::bind_front(WeekendEventIngameProgressAnimation, std::ref(*_global.claimHolderCanvasRectTransform)),
  });
}

void GameModule::AddLevelEnd() {
  // Resets the module before starting it again, so that the old level's state is gone when the
  // next one is created. This path does not go through AnimateGameSceneIn().
  submoduleHolder.AddSubmodule<LevelEndSubmodule>(_components, *_global.transitionCanvas, _levelEndCallbacks, [this] {
    OnReset();
    StartModule();
  });
}

void GameModule::AddLevelTypes() {
  // The second hint is looked up when the lambda runs, so it need not exist yet when this
  // submodule is added.
  submoduleHolder.AddSubmodule<WindyLevelSubmodule>(
      [this] { Get<SecondHintSubmodule>().RemoveLettersForWindyLevel(); });
  // This submodule and the next receive the holder itself, not callbacks, and can reach other
  // submodules through it.
  submoduleHolder.AddSubmodule<HintAttackLevelSubmodule>(submoduleHolder);
  submoduleHolder.AddSubmodule<KeyWordLevelSubmodule>(submoduleHolder, *_components.root);
}

void GameModule::AddPopupController() {
  // Begin() is called on a submodule that CreateSubmodules() adds only after this one. That works
  // because the lookup happens when the popup sequence ends, by which time all of them exist.
  submoduleHolder.AddSubmodule<GamePopupControllerSubmodule>(
      GamePopupControllerSubmoduleProperties{
          .GetLevelEventPopup = CallTo(_levelStartPopups, &LevelStartPopups::GetLevelEventPopup),
          .GetPushPopups = CallTo(_levelStartPopups, &LevelStartPopups::GetPushPopups),
          .OnPopupSequenceEnd = [this] { Get<GameLevelIntroSubmodule>().Begin(); },
      },
      _stateHandler);
}

void GameModule::AddLevelIntro() {
  // Fetched right away, unlike in the lambdas above, so the tutorial submodule must have been
  // added before this method runs.
  auto& tutorials = Get<GameTutorialSubmodule>();
  submoduleHolder.AddSubmodule<GameLevelIntroSubmodule>(
      _components, _ui, _stateHandler,
      GameLevelIntroSubmoduleCallbacks{
          .OpenBonusLevelTutorial = CallTo(tutorials, &GameTutorialSubmodule::OpenBonusLevelTutorial),
          .OpenLevelTypeWordTutorial = CallTo(tutorials, &GameTutorialSubmodule::OpenLevelTypeWordTutorial),
          .OnLevelIntroComplete = CallTo(tutorials, &GameTutorialSubmodule::OnGameStartingAnimationsComplete),
      });
}

}  // namespace loramel
