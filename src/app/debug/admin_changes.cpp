/*
 * Turns the numbers in the debug panel's fields into stored progress, balances and event scores.
 * Two tables pair a field's name with its lowest accepted number and a function, and are walked
 * from top to bottom, one before the clock is moved and one after. Where two rows write the same
 * preference, the later one stands, so the order of the rows matters.
 */
#include "app/debug/admin_changes.h"

#include "core/clock/date_time_extensions.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/services/service_locator.h"
#include "daily/bookkeeping/daily_game_menu_manager.h"
#include "economy/sections/section_service.h"
#include "events/competitive/contest/weekly_contest_manager.h"
#include "events/daily_tasks/daily_task_manager.h"

namespace loramel {
namespace {

using enum PlayerPrefKeys;

// A number below the field's minimum is ignored.
struct Change {
  std::string_view field;
  int minimum;
  void (*apply)(int number);
};

// The key is a template argument so that each key gets a plain function of its own: `apply` is a
// bare pointer and can carry no captured key.
template <PlayerPrefKeys key>
void Store(int number) {
  PlayerPrefsManager::SetInt(key, number);
}

// Puts the normal level one past the last, so with a last level of 3000 it stores 3001. The
// reached count goes up each time this is applied, even for the same level.
void SetLegendaryLevel(int level) {
  PlayerPrefsManager::SetInt(PLAYER_LEVEL, Service<SectionService>().GetLastLevel() + 1);
  PlayerPrefsManager::SetInt(LEGENDARY_PLAYER_LEVEL, level);
  PlayerPrefsManager::IncreaseInt(LEGENDARY_REACHED_COUNT);
}

void SetSection(int section) {
  PlayerPrefsManager::SetInt(PLAYER_LEVEL, Service<SectionService>().CalculateSetStartingLevel(section));
}

// Both counts take the same number, and the records of claims and of collected flowers start over,
// so none of them runs ahead of the new progress. Entering 12 leaves 12 finished and 0 claimed.
void SetDailyProgress(int finishedPuzzles) {
  PlayerPrefsManager::SetInt(DAILY_TOTAL_FINISHED_COUNT, finishedPuzzles);
  PlayerPrefsManager::SetInt(DAILY_CURRENT_PROGRESS, finishedPuzzles);
  for (const auto key : {DAILY_TOTAL_FLOWER_CLAIMED_COUNT, DAILY_PREVIOUS_PROGRESS, DAILY_LAST_REWARD_CLAIMED_PROGRESS,
                         COLLECTION_DAILY_FLOWER_COUNT, COLLECTION_PAGE_DAILY_FLOWER_COUNT}) {
    PlayerPrefsManager::SetInt(key, 0);
  }
  PlayerPrefsManager::SetString(DAILY_CLAIMED_FLOWER_ID_LIST, "");
  PlayerPrefsManager::SetString(COLLECTION_UNCHECK_DAILY_FLOWER_LIST, "");
  DailyGameMenuManager::ResetPhase();
}

// Entering 8 stores 8 if today's puzzle has been played and 7 if not. "Today" is the date before
// the panel's own offset, since this row runs before the clock moves.
void SetDailyLevel(int level) {
  PlayerPrefsManager::SetInt(DAILY_LEVEL_COUNTER, DailyGameMenuManager::IsDailyGamePlayedToday() ? level : level - 1);
}

void SetDailyTasks(int count) { Service<DailyTaskManager>().CheatProgress(count); }

void SetContestScore(int score) { Service<WeeklyContestManager>().SetUserScore(score); }

// Three of these set the player's level. The last one that is filled in wins.
constexpr Change BEFORE_THE_CLOCK[] = {
    {"legendaryLevelInputField", 1, SetLegendaryLevel},
    {"levelInputField", 1, Store<PLAYER_LEVEL>},
    {"dailyLevelProgressInputField", 1, SetDailyProgress},
    {"coinInputField", 0, Store<COIN>},
    {"hintInputField", 0, Store<HINT>},
    {"dailySetLevelInputField", 1, SetDailyLevel},
    {"secondHintInputField", 0, Store<SECOND_HINT>},
    {"setInputField", 0, SetSection},
    {"weekendEventProgressInputField", 0, Store<WEEKEND_EVENT_PROGRESS>},
    {"weeklyContestScoreField", 0, SetContestScore},
};

// These run once the clock has moved, so whatever they store is written under the new date.
constexpr Change AFTER_THE_CLOCK[] = {
    {"dailyWordMasterQuestProgressInputField", 1, Store<DAILY_WORD_MASTER_QUEST_CURRENT_PROGRESS>},
    {"dailyTaskProgressInputField", 1, SetDailyTasks},
    {"versusUserScoreInputField", 0, Store<VERSUS_USER_SCORE>},
    {"versusBotWordsPerLevelInputField", 0, Store<VERSUS_CHEAT_BOT_WORDS_PER_LEVEL>},
};

void Apply(std::span<const Change> changes, const AdminFields& fields) {
  for (const Change& change : changes) {
    // An empty field and a number below the minimum both leave the stored value alone: 0 is
    // skipped for a level but stored for coins.
    if (const auto number = fields(change.field); number && *number >= change.minimum) change.apply(*number);
  }
}

}  // namespace

void ApplyAdminChanges(const AdminFields& fields) {
  Apply(BEFORE_THE_CLOCK, fields);
  // An empty offset counts as 0. No minimum applies here, so negative numbers are passed on as
  // well.
  DateTimeExtensions::AddToDate(fields("addDaysField").value_or(0), fields("addHoursField").value_or(0),
                                fields("addMinutesField").value_or(0));
  Apply(AFTER_THE_CLOCK, fields);
}

}  // namespace loramel
