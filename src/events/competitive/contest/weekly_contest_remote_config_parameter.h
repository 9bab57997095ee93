#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/json.h"
#include "payloads/reward_info.h"

namespace loramel {

// The weekly contest's remote value `leaderboard_parameter_v2`, read through a cache.
//
// The cache is filled at first use and then kept, whatever later fetches bring, so that the week a player is scoring
// in ends under the parameters it began with. The manager pins it to the copy stored in its record. Every reader has
// a fallback for a member that is missing or unreadable, and for the value as a whole.
class WeeklyContestRemoteConfigParameter {
 public:
  static constexpr int DEFAULT_STARTING_LEVEL = 50;
  static constexpr int DEFAULT_BOT_COUNT = 29;
  static constexpr int DEFAULT_MIN_WORDS = 8;
  static constexpr int DEFAULT_MAX_WORDS = 10;
  // Rank 1 first.
  static constexpr std::string_view DEFAULT_REWARDS[] = {"c:500+h:5", "c:300+h:3", "c:200+h:2", "c:100+h:1", "c:50"};

  // The developer's switch decides before the remote value does.
  static bool IsActive();
  static int GetStartingLevel();
  static bool IsPushTutorialAvailable();
  // Read from the value in force, never the cache. Once the member has been seen, its answer holds for the run.
  static bool IsBottomNavigatorButtonEnable();
  static bool IsBottomNavigatorButtonEnableAndActive() { return IsBottomNavigatorButtonEnable() && IsActive(); }
  static int GetBotCount();
  // The points that a bot earns for a level, both ends included.
  static std::pair<int, int> GetLevelWordCountRange();
  // In the grammar "c:500+h:5". None for a rank that pays nothing.
  static std::optional<std::string> GetRewardString(int rank);
  static int GetRewardedRankCount();
  // The reward text of the rank as a grant. None for a rank that pays nothing, or a text that cannot be read.
  static std::optional<RewardInfo> GetRewardInfo(int rank);

  // Null when there is no object.
  static const Json& GetParameters();
  // Pins the cache to a stored copy. The empty text changes nothing.
  static void SetCachedParameterFromRawJson(const std::string& text);
  // Takes the value in force.
  static void SetCachedParameter();
  static void InvalidateCache();
  // The text of the value in force, as the record stores it.
  static std::string GetCurrentRawJson();
};

}  // namespace loramel
