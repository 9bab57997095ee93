#pragma once

#include "widgets/coins/coin_reward_item_controller.h"

namespace loramel {

using CoinRewardItems = std::vector<Handle<CoinRewardItemController>>;

struct CoinClaimAnimationProperties {
  // Already in their starting places, in the order of their flight.
  CoinRewardItems coinRewardItems;
  Vec2 targetWorldPosition{0};
  Handle<Node> targetAnimatedRectTransform;
  float animationDelay = 0;
  float movementDuration = 0.75f;
  float movementOvershoot = DEFAULT_OVERSHOOT;
  // The coins fly in close order, and only every other one is heard.
  bool bonusClaim = false;
  // At each landing, also that of a coin which has been destroyed on its way.
  std::function<void(Handle<CoinRewardItemController> coin, bool isLast)> OnCoinHitAction;
};

// The coins pop up, then fly to the target one after another.
Tween CoinClaimAnimation(const Owner& owner, const CoinClaimAnimationProperties& properties);

}  // namespace loramel
