#pragma once

#include "core/remote/remote_config_manager.h"

namespace loramel {

// The experiment in which every finished level pays a few coins.
class LevelProgressRewardABManager {
 public:
  static bool IsRcOn() { return Remote(RC::reward_progress_ab_parameter)->Flag("isActive"); }
  static bool IsCoinAnimationVariant() { return IsRcOn(); }
  static int GetCoinAmountPerLevel() {
    return Remote(RC::reward_progress_ab_parameter)->Int("coinPerLevel", 0, MOST_COINS_PER_LEVEL);
  }

 private:
  static constexpr int MOST_COINS_PER_LEVEL = 1'000'000;
};

}  // namespace loramel
