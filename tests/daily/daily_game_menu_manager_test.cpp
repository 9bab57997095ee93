/*
 * Follows the daily puzzle's stored progress from solving through rewards to a restore from the
 * cloud. The state lives in the player prefs, so the tests set or read those directly and move the
 * clock to change the day. The constructor loads two reward phases, whose last thresholds are 14
 * and 10, and subscribes to the restore event before a test fires it.
 */
#include "daily/bookkeeping/daily_game_menu_manager.h"

#include "economy/daily_flowers/daily_flower_service.h"
#include "payloads/daily.h"
#include "support/economy_fixture.h"

namespace loramel {
namespace {

using enum PlayerPrefKeys;
using Daily = DailyGameMenuManager;
using Prefs = PlayerPrefsManager;

class DailyGameMenuManagerTest : public EconomyFixture {
 protected:
  DailyGameMenuManagerTest() {
    SetRemote(RC::daily_progress_parameter_v2, R"({"0": {"reward_progress": "3-c|50,7-h|1,14-d|12+c|100"},
                                                   "1": {"reward_progress": "5-c|10,10-d|1"}})");
    Daily::ListenForRestore();
  }

  // Two level ends make up one puzzle: three calls leave a finished count of 3. The day is noted
  // at the start, since the second end may fall after midnight.
  void Solve(DateTime start, DateTime end) {
    SetNow(start);
    Daily::SetLastPlayedDate();
    Daily::OnLevelEnd();
    SetNow(end);
    Daily::OnLevelEnd();
  }

  // As the sign-in code does, which stores the finished count first.
  static void Restore(int finished, std::string_view monthData) {
    Prefs::SetInt(DAILY_TOTAL_FINISHED_COUNT, finished);
    Fire(DailyProgressRestoredEvent{finished, std::string(monthData)});
  }

  // The phase, the progress in it and its last claimed threshold.
  static std::array<int, 3> Track() {
    return {Prefs::GetInt(DAILY_PROGRESS_PHASE), Prefs::GetInt(DAILY_CURRENT_PROGRESS),
            Prefs::GetInt(DAILY_LAST_REWARD_CLAIMED_PROGRESS)};
  }
};

TEST_F(DailyGameMenuManagerTest, APuzzleIsCreditedToTheDayItBeganOnWithinTheMonth) {
  const auto& finished = Record<DailyPuzzleFinishedEvent>();
  Solve({2027, 3, 3, 9}, {2027, 3, 3, 10});
  EXPECT_TRUE(Daily::IsDailyGamePlayedToday());
  Solve({2027, 3, 5, 23, 55}, {2027, 3, 6, 0, 5});
  EXPECT_EQ(Prefs::GetString(DAILY_PLAYED_DAYS), "3,5");

  Solve({2027, 3, 31, 23, 55}, {2027, 4, 1, 0, 5});
  // The last puzzle began in March and ended in April, so it counts towards the total but marks no
  // day, and March's days no longer show.
  for (const int day : {1, 3, 31}) EXPECT_FALSE(Daily::IsDailyGamePlayedInSpecificDate(day)) << day;
  EXPECT_EQ(Daily::GetDailyLevelIndexTuple(), (DailyLevelIndex{3, 0}));
  EXPECT_EQ(Prefs::GetInt(DAILY_TOTAL_FINISHED_COUNT), 3);
  EXPECT_EQ(finished.size(), 3u);
}

TEST_F(DailyGameMenuManagerTest, TheFirstUseTidiesWhatAnEarlierDayLeft) {
  SetNow({2027, 3, 6});
  // Stage 1 is left over from day 5, so on day 6 the stage restarts at 0. Phase 9 lies past the
  // last one and becomes 1.
  Prefs::SetInt(DAILY_STAGE_INDEX, 1);
  Prefs::SetInt(DAILY_LAST_PLAYED_DAY, 5);
  Prefs::SetInt(DAILY_LAST_PLAYED_MONTH, 3);
  Prefs::SetInt(DAILY_PROGRESS_PHASE, 9);
  Prefs::SetString(DAILY_PLAYED_DAYS, "x,,4");
  EXPECT_EQ(Daily::GetDailyLevelIndexTuple(), (DailyLevelIndex{1, 0}));
  EXPECT_EQ(Track(), (std::array{1, 0, 0}));
  EXPECT_TRUE(Daily::IsDailyGamePlayedInSpecificDate(4));
  EXPECT_FALSE(Daily::IsDailyGamePlayedInSpecificDate(5));
}

TEST_F(DailyGameMenuManagerTest, TheBarStopsAtEachUnclaimedMilestone) {
  struct Case {
    int progress, claimed;
    bool canClaim;
    int barProgress, index;
  };
  Prefs::SetInt(DAILY_TOTAL_FINISHED_COUNT, 20);
  // With thresholds 3, 7 and 14, a progress of 8 shows as 3 until that reward is claimed, then as
  // 7, and only then as 8. Once 14 is claimed, bar and index are both 0.
  for (const Case& c : {Case{8, 0, true, 3, 0}, {8, 3, true, 7, 1}, {8, 7, false, 8, 2}, {20, 14, false, 0, 0}}) {
    SCOPED_TRACE(c.claimed);
    Prefs::SetInt(DAILY_CURRENT_PROGRESS, c.progress);
    Daily::SetDailyLastClaimedProgress(c.claimed);
    EXPECT_EQ(Daily::IsRewardClaimAvailable(), c.canClaim);
    EXPECT_EQ(Daily::GetCurrentRewardProgress(), c.barProgress);
    EXPECT_EQ(Daily::GetCurrentRewardIndex(), c.index);
  }
}

TEST_F(DailyGameMenuManagerTest, SpareProgressCarriesOverAndTheLastPhaseRepeats) {
  Prefs::SetInt(DAILY_TOTAL_FINISHED_COUNT, 26);
  Prefs::SetInt(DAILY_CURRENT_PROGRESS, 26);
  // Finishing a phase subtracts its last threshold: 26 - 14 leaves 12, then 12 - 10 leaves 2.
  // Phase 1 is the last, so it follows itself.
  for (const int left : {12, 2}) {
    Daily::SetDailyLastClaimedProgress(Daily::GetRewardProgressList().back());
    Daily::IncreasePhaseCount();
    EXPECT_EQ(Track(), (std::array{1, left, 0}));
  }
}

TEST_F(DailyGameMenuManagerTest, TheCloudSaveRebuildsThePhaseTheFlowersAndTheCalendar) {
  EXPECT_FALSE(Daily::IsDailyGamePlayedToday());
  // The text is a month and its days; "oops", 0 and 32 are dropped. The claimed threshold becomes
  // 7, the highest within 10.
  Restore(10, "3|1,oops,0,32,7");
  EXPECT_EQ(Track(), (std::array{0, 10, 7}));
  EXPECT_TRUE(Daily::IsDailyGamePlayedToday());
  EXPECT_EQ(Prefs::GetString(DAILY_PLAYED_DAYS), "1,7");

  Restore(16, "");
  // 16 passes all of phase 0, so 2 remain in phase 1 and flower 12, the reward at 14, counts as
  // claimed.
  EXPECT_EQ(Track(), (std::array{1, 2, 0}));
  EXPECT_TRUE(Service<DailyFlowerService>().IsDailyFlowerClaimed(12));
  EXPECT_FALSE(Service<DailyFlowerService>().IsDailyFlowerClaimed(1));

  Restore(40, "2|1");
  // 40 passes the end of phase 1 twice, at 24 and 34, but flower 1 is listed once.
  EXPECT_EQ(Prefs::GetString(DAILY_CLAIMED_FLOWER_ID_LIST), "12,1");
  EXPECT_EQ(Prefs::GetInt(DAILY_TOTAL_FLOWER_CLAIMED_COUNT), 2);
  EXPECT_FALSE(Daily::IsDailyGamePlayedToday());
}

}  // namespace
}  // namespace loramel
