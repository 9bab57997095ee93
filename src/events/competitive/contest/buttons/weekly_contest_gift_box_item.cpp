/*
 * Dresses a leaderboard row's gift box for a rank: the rank picks the sprites for body and lid,
 * its configured reward goes to the balloon, and the caller learns whether there is one.
 */
#include "events/competitive/contest/buttons/weekly_contest_gift_box_item.h"

#include "events/competitive/contest/weekly_contest_remote_config_parameter.h"

namespace loramel {
namespace {

constexpr float BALLOON_OFFSET = 50;

// The podium's boxes are gold, silver and bronze.
std::string_view GiftColour(int rank) {
  constexpr std::string_view PODIUM[] = {"gold", "silver", "bronze"};
  // Rank 2 reads index 1, silver; rank 0 or 4 falls outside the podium and gets plum.
  return rank >= 1 && rank <= std::ssize(PODIUM) ? PODIUM[rank - 1] : "plum";
}

}  // namespace

void WeeklyContestGiftBoxItem::Initialize(const RewardInfo& rewardInfo) {
  _rewardInfo = rewardInfo;
  // A balloon left open from the row's earlier rank would tell of the wrong reward.
  view.rewardBalloonController->GetNode().SetActive(false);
  SetRewardButtonInteractable(true);
  InitializeBalloon(_rewardInfo, RewardBallonVerticalLocation::UP, RewardBalloonHorizontalLocation::LEFT,
                    BALLOON_OFFSET);
}

bool WeeklyContestGiftBoxItem::InitializeForRank(int rank) {
  const auto reward = WeeklyContestRemoteConfigParameter::GetRewardInfo(rank);
  view.box->SetSprite(fmt::format("icons/gift_{}_body", GiftColour(rank)));
  view.lid->SetSprite(fmt::format("icons/gift_{}_lid", GiftColour(rank)));
  // A rank without a reward still goes through Initialize, with an empty one, so a reused row
  // drops the earlier rank's reward.
  Initialize(reward.value_or(RewardInfo{{}, CurrencyIncreaseReason::WEEKLY_CONTEST_REWARD}));
  return reward.has_value();
}

void WeeklyContestGiftBoxItem::OnGiftBoxClicked() {
  if (isRewardBalloonActive) GiftBoxRewardItem::OnGiftBoxClicked();
}

}  // namespace loramel
