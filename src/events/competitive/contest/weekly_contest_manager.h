#pragma once

#include <vector>

#include "core/clock/time_span.h"
#include "core/prefs/player_prefs_serialized_data_handler.h"
#include "engine/base/owner.h"
#include "events/competitive/contest/weekly_contest_save_data.h"

namespace loramel {

class BotNicknameService;
struct OnProfileEditEvent;

// The weekly contest: from the player's local Monday 00:00 to the next, every completed level of the main sequence
// adds its word count to the player's score, against a roster of generated bots whose scores follow from the clock.
//
// When a week ends its final board is frozen into the record, the player's tier moves by the final rank, and the
// next roster is drawn. A player who took part and finished among the rewarded ranks claims the reward on the
// leaderboard; one who finished below them sees how it ended, once. An unclaimed reward expires at the next
// transition. A record of any other week start, earlier or later, is closed the same way, so a move to another time
// zone, which shifts the local Monday, ends the week too. Nothing is exchanged with a server.
class WeeklyContestManager : public Owner {
 public:
  // Loads or starts the record, reserves the roster's names, schedules the end-of-week reminder and listens.
  WeeklyContestManager();

  // The main scene reloads: the week may have turned meanwhile.
  void Refresh();

  // Switched on, and the player has reached the starting level.
  bool IsWeeklyContestActive() const;
  bool IsPendingReward() const { return _state == WeeklyContestState::PENDING_REWARD; }
  bool HasUnseenWeekEnd() const { return _record.hasUnseenWeekEnd; }
  // The screens show the ended week's frozen board rather than the live one.
  bool IsShowingPreviousWeekSnapshot() const;
  WeeklyContestState GetState() const { return _state; }

  // The frozen board while it is shown, else the live one as it stands now.
  std::vector<WeeklyContestUser> GetCurrentLeaderboard() const;
  // 0 when the player has no row.
  int GetCurrentPlayerRank() const;
  // The ended week's final rank while its result waits, else 0.
  int GetPendingRewardRank() const;
  // Pays the pending rank's reward and leaves the result. A rank that pays nothing still leaves it.
  void ClaimReward();
  // The leaderboard showed a week that ended without a reward: the player has now seen it.
  void OnPanelOpened();

  int GetUserScore() const { return _record.userScore; }
  void SetUserScore(int score);
  // The score grew since a contest button last showed it.
  bool IsUserScoreChanged() const;
  int GetUserScoreDifference() const { return _record.userScore - _record.userPreviousScore; }
  // A button has shown the score; a non-zero one makes the player a participant of the week.
  void SetUserPreviousScore();

  int GetLastKnownRank() const { return _record.lastKnownRank; }
  void SetLastKnownRank(int rank);
  int GetButtonLastKnownRank() const { return _record.buttonLastKnownRank; }
  void SetButtonLastKnownRank(int rank);
  bool IsLeaderboardFirstOpenOfWeek() const;
  void SetLeaderboardFirstOpenOfWeekDone();

  // Until next Monday 00:00 on the game clock; never negative.
  TimeSpan GetRemainingTime() const;
  bool IsWeeklyContestTutorialAvailable() const;
  bool IsWeeklyContestBottomTutorialAvailable() const;

  // The level module tells the word count of every level of the main sequence that it creates.
  void SetLevelWordCount(int count) { _levelWordCount = count; }
  int GetLevelWordCount() const { return _levelWordCount; }

  void Save();
  const WeeklyContestSaveData& GetSaveData() const { return _record; }

  // The stored profile name, or "You".
  static std::string GetPlayerName();
  static int GetPlayerAvatarId();
  // Unix seconds of this week's local Monday 00:00.
  static int64_t GetCurrentWeekStartTimestamp();

 private:
  void LoadOrInitialize();
  WeeklyContestSaveData CreateFreshWeekData(int64_t weekStart, int64_t botStart);
  void HandleWeekTransition(int64_t weekStart);
  std::vector<BotUserSaveData> GenerateRoster(int tier);
  void SyncWeeklyReservedNames();
  void SetWeeklyContestNotification();
  void LeaveWeekResult();

  void OnRemoteConfigFetchComplete();
  void OnLevelCompleted();
  void OnWeekEnded();
  void OnProfileEdited(const OnProfileEditEvent& event);

  PlayerPrefsSerializedDataHandler<WeeklyContestSaveData> _handler{PlayerPrefKeys::WEEKLY_CONTEST_SAVE_DATA};
  BotNicknameService& _nicknames;
  WeeklyContestSaveData _record;
  WeeklyContestState _state = WeeklyContestState::ACTIVE_WEEK;
  // In memory only: 0 until the first level is made.
  int _levelWordCount = 0;
};

}  // namespace loramel
