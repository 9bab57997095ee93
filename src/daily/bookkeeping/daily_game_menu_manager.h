#pragma once

#include <string_view>
#include <vector>

#include "payloads/reward_info.h"

namespace loramel {

// The part of the daily list that is played next.
struct DailyLevelIndex {
  // Puzzles finished or dropped so far, which selects the entry.
  int levelCounter = 0;
  // 0 for the quote's first part, 1 for its second.
  int stageIndex = 0;

  bool operator==(const DailyLevelIndex&) const = default;
};

// Everything about the daily puzzle that outlives one screen: the part that is due, the calendar of played days, and
// the progress through the reward phases. It all lives in stored settings.
//
// The first call of a run reads the reward phases and tidies what an earlier day has left, so even queries may write.
class DailyGameMenuManager {
 public:
  static constexpr int DAILY_MAX_STAGE = 2;

  // Has DailyProgressRestoredEvent lead to LoginLoadAction. Call it once at start-up; it is not a first use.
  static void ListenForRestore();

  // Whether the player's level has opened the daily puzzle.
  static bool IsDailyGameAvailable();
  static DailyLevelIndex GetDailyLevelIndexTuple();
  static int GetStageIndex();

  // Call when a day's first part starts: that is the day which the finished puzzle is credited to.
  static void SetLastPlayedDate();
  // Drops, for good, a second part that was left unplayed on another day.
  static void HandleLastPlayedDay();
  // A part was solved.
  static void OnLevelEnd();
  // `day` is a day of the current month.
  static bool IsDailyGamePlayedInSpecificDate(int day);
  static bool IsDailyGamePlayedToday();

  // The thresholds and the rewards of the current phase's milestones.
  static std::vector<int> GetRewardProgressList();
  static std::vector<RewardInfo> GetRewardInfoList();

  static bool IsRewardClaimAvailable();
  // How far the bar may sweep: up to the first unclaimed milestone, or to the progress when that is still ahead.
  // This and the milestone's index are 0 once every milestone is claimed.
  static int GetCurrentRewardProgress();
  static int GetCurrentRewardIndex();

  static void SetDailyLastClaimedProgress(int threshold);
  // Call after a phase's last milestone is claimed. Spare progress carries over, and the last phase repeats.
  static void IncreasePhaseCount();
  // Back to the first phase, for the debug panel.
  static void ResetPhase();

  // Rebuilds the calendar, the phase and the claimed flowers from the cloud save. Coins and hints are not paid again.
  static void LoginLoadAction(int totalPlayedDaily, std::string_view dailyMonthData);
};

}  // namespace loramel
