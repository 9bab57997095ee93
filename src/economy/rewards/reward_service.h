#pragma once

#include <map>
#include <string>
#include <vector>

#include "economy/rewards/level_progress_reward_provider.h"
#include "engine/base/owner.h"

namespace loramel {

// A named bundle of rewards from the remote value "reward_packages_v2".
struct RewardPackageData {
  Rewards rewardList;
};

// Reads the rewards that remote values describe, and keeps the reward packages and the level-progress milestones.
// It grants nothing: a feature shows the rewards and fires CurrencyIncreaseEvent with them.
class RewardService : public Owner {
 public:
  RewardService();

  // "c|50"
  static Reward GetRewardInfo(std::string_view text);
  // {"c|100+h|2", "b|1"}, as one flat list.
  static Rewards GetMultipleRewardInfo(const std::vector<std::string>& texts);
  // "c:500+h:5"
  static RewardInfo GetRewardsInfo(std::string_view text, CurrencyIncreaseReason reason);

  // An unknown id is reported and answered with a few coins. Amounts given as ranges are drawn anew at each fetch.
  RewardPackageData GetRewardPackage(const std::string& id) const;

  bool HasReward(int completedLevel) const { return _levelProgress.HasReward(completedLevel); }
  LevelProgressRewardInfo GetNextReward(int completedLevel) const {
    return _levelProgress.GetNextReward(completedLevel);
  }

 private:
  void ReadRemoteValues();

  std::map<std::string, RewardPackageData> _rewardPackageDict;
  LevelProgressRewardProvider _levelProgress;
};

}  // namespace loramel
