#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "payloads/reward_info.h"

namespace loramel {

class Node;

bool IsFlower(ItemType itemType);

// A discount wears its tag. The daily flower is the next one to be won.
SpritePtr GetRewardSprite(ItemType itemType);
// "x50", "30 min" for a discount, and nothing for what is not counted.
std::string GetRewardAmountString(const Reward& reward);

// Fills in a `Shared/Reward`.
void ShowReward(Node& rewardNode, const Reward& reward);

}  // namespace loramel
