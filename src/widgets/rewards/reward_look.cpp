/*
 * Turns a reward into what the player sees: an icon and an amount for its type. ShowReward puts
 * both on a node, while IsFlower lets other widgets treat flowers apart.
 */
#include "widgets/rewards/reward_look.h"

#include "core/localization/devad_localization.h"
#include "core/services/service_locator.h"
#include "economy/daily_flowers/daily_flower_service.h"
#include "engine/render/image.h"
#include "engine/templates/view.h"
#include "engine/text/text.h"

namespace loramel {

// The reward balloon hides whatever this accepts, and the progress gift shows an icon for it, so a
// new kind of flower has to be added here to be treated alike.
bool IsFlower(ItemType itemType) {
  return itemType == ItemType::DAILY_FLOWER || itemType == ItemType::LEGENDARY_FLOWER;
}

SpritePtr GetRewardSprite(ItemType itemType) {
  switch (itemType) {
    // Coins leave the switch for the last return, which also serves any value without a case. As
    // there is no default, a compiler can warn when a new type is left out.
    case ItemType::COIN: break;
    case ItemType::HINT: return LoadSprite("icons/hint");
    case ItemType::SECOND_HINT: return LoadSprite("icons/second_hint");
    case ItemType::HINT_DISCOUNT: return LoadSprite("icons/hint_discount");
    case ItemType::SECOND_HINT_DISCOUNT: return LoadSprite("icons/second_hint_discount");
    case ItemType::NO_AD: return LoadSprite("icons/no_ads");
    case ItemType::GIFT_BOX: return LoadSprite("icons/gift_red");
    case ItemType::LEGENDARY_FLOWER: return LoadSprite("emoji:🌺");
    case ItemType::DAILY_FLOWER: {
      const SpritePtr& flower = Service<DailyFlowerService>().GetDailyFlowerSprite();
      // The service may have no sprite to give, and then the emoji takes its place.
      return flower ? flower : LoadSprite("emoji:🌸");
    }
  }
  return LoadSprite("icons/coin");
}

std::string GetRewardAmountString(const Reward& reward) {
  switch (reward.itemType) {
    case ItemType::COIN:
    case ItemType::HINT:
    case ItemType::SECOND_HINT: return fmt::format("x{}", reward.amount);
    case ItemType::HINT_DISCOUNT:
    // The format puts no space between number and unit, so any gap has to come from the translated
    // text.
    case ItemType::SECOND_HINT_DISCOUNT: return fmt::format("{}{}", reward.amount, Localize("minuteLongKey"));
    default: return {};
  }
}

void ShowReward(Node& rewardNode, const Reward& reward) {
  const View view(rewardNode);
  const Handle<Image> icon = view.Bind("icon");
  const Handle<Text> amount = view.Bind("amount");
  icon->SetSprite(GetRewardSprite(reward.itemType));
  // Set even when the string is empty, which clears an amount that the node showed before.
  amount->SetText(GetRewardAmountString(reward));
}

}  // namespace loramel
