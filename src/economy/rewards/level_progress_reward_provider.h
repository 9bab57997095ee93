#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "payloads/reward_info.h"

namespace loramel {

// The stretch of levels that the menu's progress bar shows, and the milestone at its end.
struct LevelProgressRewardInfo {
  Rewards rewards;
  // The milestone before this one; 0 before the first.
  int progressStartingLevel = 0;
  int progressEndingLevel = 0;
  CurrencyIncreaseReason rewardReason = CurrencyIncreaseReason::LEVEL_PROGRESS;

  bool operator==(const LevelProgressRewardInfo&) const = default;
};

// Knows which levels of the main sequence carry a milestone reward.
//
// A pattern such as "2-e,e,h:3|e,e,e,h:5" lists the levels from 1 on. Each group between "|" may start with a repeat
// count; "e" is a level without a reward, and "h:3" one that pays the package "h" three times over. The last group
// goes on repeating for ever after the last listed milestone.
class LevelProgressRewardProvider {
 public:
  using PackageSource = std::function<Rewards(const std::string& id)>;

  explicit LevelProgressRewardProvider(PackageSource getPackage) : _getPackage(std::move(getPackage)) {}

  // The pattern in force is not built again, so amounts drawn from a range stay as the player has seen them.
  // An empty text stands for the built-in pattern. A faulty pattern throws and leaves the old one in force.
  void SetPattern(const std::string& pattern);

  bool HasReward(int completedLevel) const;
  // The first milestone at or after the level.
  LevelProgressRewardInfo GetNextReward(int level) const;

 private:
  // One entry for each level of the group; empty for a level without a reward.
  std::vector<Rewards> ParseEntries(const std::string& entries) const;
  void CreateRewardDict(const std::string& pattern);
  int GetLastListedLevel() const;

  PackageSource _getPackage;
  std::optional<std::string> _pattern;
  std::map<int, Rewards> _rewardDict;
  std::vector<Rewards> _loop;
};

}  // namespace loramel
