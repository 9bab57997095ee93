#pragma once

#include <memory>
#include <string>

namespace loramel {

struct LevelStatisticSaveData;

struct DailyLevelStartedEvent {
  std::shared_ptr<const LevelStatisticSaveData> saveData;
};

// One part of the daily puzzle was solved. The daily bookkeeping has already counted it.
struct DailyLevelCompletedEvent {
  std::shared_ptr<const LevelStatisticSaveData> saveData;
};

// A daily flower was claimed for the first time.
struct DailyFlowerClaimedEvent {};

// The day's puzzle is done, so a reminder to play it is no longer due.
struct DailyPuzzleFinishedEvent {};

// The cloud save has brought the player's daily progress. DAILY_TOTAL_FINISHED_COUNT is already stored.
struct DailyProgressRestoredEvent {
  int totalPlayedDaily = 0;
  // The month and its played days, as in "5|3,4,7".
  std::string dailyMonthData;
};

}  // namespace loramel
