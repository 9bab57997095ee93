#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/prefs/player_prefs_serialized_data_handler.h"

// The weekly contest's stored record, and the rows of a board as the screens show them.
//
// The record is kept as JSON under `WEEKLY_CONTEST_SAVE_DATA`, its members in the order of the fields below. A member
// that an older record lacks keeps the default written here, so neither order nor defaults may change.
namespace loramel {

// Not stored: derived again from the record at each load.
enum class WeeklyContestState {
  ACTIVE_WEEK,
  // The ended week earned a reward that has not been claimed.
  PENDING_REWARD,
};

// One bot of a week's roster. Its score is computed, never stored.
struct BotUserSaveData {
  std::string userName;
  // 1 to 13.
  int32_t avatarId = 0;
  // The place in generation order, which seeds the bot's score. Bad bots have the lowest.
  int32_t botIndex = 0;
  // 0 bad, 1 medium, 2 good.
  int32_t tier = 0;
  // A line of the tier's activity profiles.
  int32_t profileIndex = 0;

  bool operator==(const BotUserSaveData&) const = default;
};
LORAMEL_JSON_RECORD(BotUserSaveData, userName, avatarId, botIndex, tier, profileIndex)

// One row of an ended week's final board.
struct WeeklyContestFrozenRanking {
  std::string userName;
  int32_t avatarId = 0;
  // From 1.
  int32_t rank = 0;
  int32_t score = 0;
  bool isPlayer = false;

  bool operator==(const WeeklyContestFrozenRanking&) const = default;
};
LORAMEL_JSON_RECORD(WeeklyContestFrozenRanking, userName, avatarId, rank, score, isPlayer)

// The ended week's final board, as it stood at that week's last second.
struct WeeklyContestWeekSnapshot {
  int32_t userRank = 0;
  // The frozen board has not been opened yet.
  bool isFirstOpenOfWeek = true;
  // Rank 1 first.
  std::vector<WeeklyContestFrozenRanking> frozenRankings;

  bool operator==(const WeeklyContestWeekSnapshot&) const = default;
};
LORAMEL_JSON_RECORD(WeeklyContestWeekSnapshot, userRank, isFirstOpenOfWeek, frozenRankings)

struct WeeklyContestSaveData {
  static constexpr int32_t DEFAULT_TIER = 5;
  static constexpr int32_t MAX_TIER = 10;

  // Unix seconds of the local Monday 00:00 that starts the week.
  int64_t weekStartTimestamp = 0;
  // From when the bots play. 0 or less means the week start.
  int64_t botStartTimestamp = 0;
  // The score as a contest button last showed it. Not 0 once the player has taken part this week.
  int32_t userPreviousScore = 0;
  int32_t userScore = 0;
  // 0 to 10; picks the mix of bots.
  int32_t userTier = DEFAULT_TIER;
  std::vector<BotUserSaveData> botUsers;
  // The player took part in the ended week and has not yet claimed or moved past its result.
  bool hasPreviousWeekSnapshot = false;
  // The ended week paid nothing and the player has not yet seen how it ended.
  bool hasUnseenWeekEnd = false;
  // As the leaderboard last showed it.
  int32_t lastKnownRank = 0;
  // As the contest button last showed it.
  int32_t buttonLastKnownRank = 0;
  // The leaderboard has not been opened yet this week.
  bool isFirstOpenOfWeek = true;
  // The text of the contest's remote value under which the player started scoring; empty when none.
  std::string remoteConfigCache;
  WeeklyContestWeekSnapshot previousWeekSnapshot;

  // What play can write: a week's scores only grow from 0, and the tier moves within its range. The sums made of
  // anything else could overflow.
  bool IsValid() const { return userPreviousScore >= 0 && userScore >= 0 && userTier >= 0 && userTier <= MAX_TIER; }

  bool operator==(const WeeklyContestSaveData&) const = default;
};
LORAMEL_JSON_RECORD(WeeklyContestSaveData, weekStartTimestamp, botStartTimestamp, userPreviousScore, userScore,
                    userTier, botUsers, hasPreviousWeekSnapshot, hasUnseenWeekEnd, lastKnownRank, buttonLastKnownRank,
                    isFirstOpenOfWeek, remoteConfigCache, previousWeekSnapshot)

// One row of a board as shown: a bot, or the player.
struct WeeklyContestUser {
  std::string userName;
  int32_t avatarId = 0;
  // From 1.
  int32_t rank = 0;
  int32_t point = 0;
  bool isPlayer = false;
  bool isOnline = false;

  bool operator==(const WeeklyContestUser&) const = default;
};

}  // namespace loramel
