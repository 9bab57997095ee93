/*
 * Runs the level statistics against a clock moved by hand, and the daily streak against set dates.
 * Time is meant to count only while a level is open and the game has focus, and to carry on when
 * the same level is resumed. OnLevelCreated must come before LevelSaveExists, which takes up the
 * stored record.
 */
#include <gmock/gmock.h>

#include "core/modules/submodule_holder.h"
#include "level/statistics/level_statistic_submodule.h"
#include "level/statistics/level_streak_submodule.h"
#include "support/core_fixture.h"

namespace loramel {
namespace {

class LevelStatistics : public CoreFixture {
 protected:
  void Pass(int seconds) { clock.Advance(std::chrono::seconds(seconds)); }
  void Resume(const std::string& level) {
    statistics.OnLevelCreated(level, GameMode::NORMAL);
    statistics.LevelSaveExists();
  }

  SubmoduleHolder module;
  LevelStatisticSubmodule& statistics = module.AddSubmodule<LevelStatisticSubmodule>();
};

// The word is logged at 10 seconds. The 600 without focus are left out and 5 more make 15, which
// the reset stores. Regaining focus after the reset must not start the count again. Resuming adds
// 3, so the hint is logged at 18.
TEST_F(LevelStatistics, OnlyTimeAtTheBoardCounts) {
  statistics.OnLevelCreated("5", GameMode::NORMAL);
  Pass(10);
  statistics.OnWordFound(2);
  Service<GameLoop>().OnApplicationFocus(false);
  Pass(600);
  Service<GameLoop>().OnApplicationFocus(true);
  Pass(5);

  module.ResetAllSubmodules();
  Pass(600);
  Service<GameLoop>().OnApplicationFocus(true);
  Pass(600);
  module.ResetAllSubmodules();

  Resume("5");
  Pass(3);
  statistics.OnHintUsed();
  // A clock set back by an hour must not eat into the time already counted.
  Pass(-3600);
  statistics.OnLevelEnd();

  const LevelStatisticSaveData& record = *statistics.SaveData();
  EXPECT_EQ(record.wordEntries.at(0).entryValue, "2");
  EXPECT_EQ(record.wordEntries.at(0).entryTime, 10);
  EXPECT_EQ(record.buttonEntries.at(0).entryTime, 18);
  EXPECT_GE(record.timeSpentInSeconds, 15);
}

TEST_F(LevelStatistics, ARecordOfAnotherLevelOrADamagedOneIsNotTakenUp) {
  // The first record belongs to level 4, and the second names the right level but its JSON is
  // never closed. Both must start again from zero fails.
  for (const char* stored : {R"({"level":"4","wordFailCount":3})", R"({"level":"5","wordFailCount":3,)"}) {
    PlayerPrefsManager::SetString(PlayerPrefKeys::NORMAL_LEVEL_STATISTIC_SAVE_DATA, stored);
    Resume("5");
    EXPECT_EQ(statistics.SaveData()->wordFailCount, 0) << stored;
  }
}

TEST_F(LevelStatistics, TheStreakCountsTheLevelsOfOneDay) {
  LevelStreakSubmodule streak;
  std::vector<int> counts;
  // Three levels on one day count 1, 2, 3, and the next day starts again at 1 while the maximum
  // stays at 3.
  for (const int day : {3, 3, 3, 4}) {
    SetNow(DateTime(2027, 3, day));
    streak.OnLevelEnd();
    counts.push_back(PlayerPrefsManager::GetInt(PlayerPrefKeys::CURRENT_LEVEL_STREAK_COUNT));
  }
  EXPECT_EQ(counts, (std::vector{1, 2, 3, 1}));
  EXPECT_EQ(PlayerPrefsManager::GetInt(PlayerPrefKeys::MAX_LEVEL_STREAK_COUNT), 3);
}

}  // namespace
}  // namespace loramel
