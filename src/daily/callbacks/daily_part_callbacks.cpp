/*
 * Passes each stage of a daily part on to the submodules in a fixed order. OnLevelCreated hands
 * out the level and then lets the save submodule replay what was stored. SaveDataExists brings the
 * submodules up to that state, and both it and SaveDataDoesNotExist announce the start.
 * OnLevelShown opens the part for play, and OnLevelEnd closes it and reports the statistics. The
 * submodules are reached through Get, so what this class holds to is mainly the order of the
 * calls.
 */
#include "daily/callbacks/daily_part_callbacks.h"

#include "core/services/event_bus.h"
#include "daily/bookkeeping/daily_game_menu_manager.h"
#include "daily/header/daily_ui_submodule.h"
#include "daily/level_end/daily_level_end_submodule.h"
#include "daily/quote/daily_word_display_submodule.h"
#include "daily/tutorial/daily_tutorial_submodule.h"
#include "level/board/board_submodule.h"
#include "level/board/color_constants.h"
#include "level/extra_words/extra_word_controller_submodule.h"
#include "level/hints/hint_controller_submodule.h"
#include "level/hints/hint_reminder_submodule.h"
#include "level/hints/second_hint_submodule.h"
#include "level/rewarded_offer/in_game_rewarded_submodule.h"
#include "level/rules/level_controller_submodule.h"
#include "level/rules/word_controller_submodule.h"
#include "level/save/level_save_submodule.h"
#include "level/statistics/level_statistic_submodule.h"
#include "level/swipe/swipe_submodule.h"
#include "payloads/daily.h"
#include "payloads/level.h"
#include "wordsearch/levels/level.h"

namespace loramel {

void DailyPartCallbacks::OnLevelCreated(const Level& level, bool fromMenu) {
  ColorConstants::InitializeLevelColors();
  Fire(LevelCreatedEvent{LevelType::NORMAL});
  // The other steps run in the same way whether or not the player came from the menu.
  if (fromMenu) Fire<LevelStartEvent>();

  Get<BoardSubmodule>().OnLevelCreated(level, GameMode::DAILY);
  Get<WordControllerSubmodule>().OnLevelCreated(level.words);
  Get<ExtraWordControllerSubmodule>().OnLevelCreated();
  Get<HintControllerSubmodule>().OnLevelCreated(level.words);
  Get<SecondHintSubmodule>().OnLevelCreated(static_cast<int>(level.words.size()));
  Get<SwipeSubmodule>().SetWords(level.words);
  // After the board, which gives the quote's paper its width.
  Get<DailyWordDisplaySubmodule>().OnLevelCreated(level.words, level.dailyQuoteString, level.dailyWordSearchStartIndex);
  Get<LevelControllerSubmodule>().OnLevelCreated(level.words);
  Get<DailyUISubmodule>().OnLevelCreated(level.levelTheme);
  Get<DailyTutorialSubmodule>().OnLevelCreated(level.words);
  Get<DailyLevelEndSubmodule>().OnLevelCreated();
  Get<LevelStatisticSubmodule>().OnLevelCreated(level.dailyLevelId, GameMode::DAILY);
  Get<HintReminderSubmodule>().OnLevelCreated(level.level);
  // This replays the save, so everything that it restores must have its level by now.
  Get<LevelSaveSubmodule>().OnLevelCreated(level, GameMode::DAILY);
  Get<InGameRewardedSubmodule>().OnLevelCreated(GameMode::DAILY);
}

// Found words and hinted letters come as separate lists: the board, the word controller and the
// quote need the hinted letters too, while the second hint gets just the number of words found.
void DailyPartCallbacks::SaveDataExists(const BaseLevelSaveData& save) {
  const auto& found = save.foundWordsBoardDataList;
  const auto& hinted = save.hintedLetterSaveDataList;
  Get<BoardSubmodule>().HandleSaveData(found, hinted, save.disabledLetterIndexList);
  Get<WordControllerSubmodule>().HandleSaveData(found, hinted);
  Get<ExtraWordControllerSubmodule>().HandleSaveData(save.extraWordSaveDataList);
  Get<DailyWordDisplaySubmodule>().HandleSaveData(hinted);
  Get<SwipeSubmodule>().HandleSaveData();
  Get<SecondHintSubmodule>().OnSaveDataLoaded(static_cast<int>(found.size()));
  Get<LevelStatisticSubmodule>().LevelSaveExists();
  // Sent after the statistics have heard of the save, since the event carries their data, and
  // before the level controller can end the part, so that a start always precedes its completion
  // here.
  SendLevelStartEvent();
  // Last, because it ends the part if the save holds every word.
  Get<LevelControllerSubmodule>().HandleSaveData(found);
}

void DailyPartCallbacks::OnLevelShown() {
  // The state is set before the tutorials are asked to show.
  ChangeGameState(GameState::IDLE);
  Get<DailyTutorialSubmodule>().ShowTutorials();
}

void DailyPartCallbacks::OnLevelEnd() {
  // Moves the stored position on at once, so whatever asks for the stage index after this line
  // gets the part that comes next, not the one just solved.
  DailyGameMenuManager::OnLevelEnd();
  Get<BoardSubmodule>().OnLevelEnd();
  Get<InGameRewardedSubmodule>().OnLevelEnd();
  Get<LevelSaveSubmodule>().OnLevelEnd();
  Get<HintReminderSubmodule>().OnLevelEnd();
  ChangeGameState(GameState::LEVEL_END);
  // The statistics must be closed before the event below takes its data from them.
  Get<LevelStatisticSubmodule>().OnLevelEnd();
  Fire(DailyLevelCompletedEvent{Get<LevelStatisticSubmodule>().SaveData()});
}

// Shared by both outcomes of the save lookup, with the statistics read at the moment of sending.
void DailyPartCallbacks::SendLevelStartEvent() const {
  Fire(DailyLevelStartedEvent{Get<LevelStatisticSubmodule>().SaveData()});
}

}  // namespace loramel
