#pragma once

#include "widgets/rewards/gift_box_reward_item.h"

namespace loramel {

// The gift box of a reward row on the contest's leaderboard. A tap tells in a balloon what the rank pays; the next
// touch anywhere closes it. A row that is reused for another rank is initialised again and shows that rank's reward.
class WeeklyContestGiftBoxItem final : public GiftBoxRewardItem {
 public:
  explicit WeeklyContestGiftBoxItem(Node& node) : GiftBoxRewardItem(node) {}

  void Initialize(const RewardInfo& rewardInfo);
  // For the rank's reward, or none.
  bool InitializeForRank(int rank);

  // A box that only decorates keeps its balloon shut.
  bool isRewardBalloonActive = true;

 private:
  void OnGiftBoxClicked() override;

  RewardInfo _rewardInfo;
};

}  // namespace loramel
