/*
 * Connects a gift box's button with its balloon in both directions: a tap opens the balloon, and
 * the balloon switches the button on and off through a callback.
 */
#include "widgets/rewards/gift_box_reward_item.h"

namespace loramel {

GiftBoxRewardItem::GiftBoxRewardItem(Node& node) : Component(node), view(node) {
  // The handler is virtual, so a tap runs a subclass's override although the base constructor
  // registers it.
  view.giftBoxButton->AddListener(*this, &GiftBoxRewardItem::OnGiftBoxClicked);
}

void GiftBoxRewardItem::Initialize(const RewardInfo& rewardInfo, float balloonPositionOffset) {
  InitializeBalloon(rewardInfo, RewardBallonVerticalLocation::UP, RewardBalloonHorizontalLocation::LEFT,
                    balloonPositionOffset);
}

void GiftBoxRewardItem::InitializeBalloon(const RewardInfo& rewardInfo, RewardBallonVerticalLocation vertical,
                                          RewardBalloonHorizontalLocation horizontal, float offset) {
  // The balloon keeps this callback, which points back at this item.
  const auto setButtonStatus = [this](bool interactable) { SetRewardButtonInteractable(interactable); };
  view.rewardBalloonController->Initialize(rewardInfo, setButtonStatus, vertical, horizontal, offset);
}

}  // namespace loramel
