#pragma once

#include <vector>

namespace loramel {

enum class ItemType {
  COIN,
  HINT,
  SECOND_HINT,
  NO_AD,
  DAILY_FLOWER,
  LEGENDARY_FLOWER,
  GIFT_BOX = 7,
  HINT_DISCOUNT,
  SECOND_HINT_DISCOUNT,
};

enum class CurrencyIncreaseReason {
  NONE,
  LEVEL_PROGRESS,
  COLLECTION,
  DAILY,
  EXTRA_WORDS,
  SHOP_PURCHASE,
  SHOP_FREE_ITEM,
  SHOP_REWARDED_POPUP,
  INGAME_REWARDED,
  NOTIFICATION_POPUP,
  WELCOME_GIFT_POPUP,
  DAILY_WORD_MASTER_QUEST,
  DAILY_TASK,
  WEEKEND_EVENT,
  SPINWHEEL,
  WEEKLY_CONTEST_REWARD,
  COIN_WORD,
  VERSUS_EVENT,
};

enum class CurrencyDecreaseReason { HINT, SECOND_HINT };

struct Reward {
  ItemType itemType = ItemType::COIN;
  // A count, except that a discount is given in minutes and a daily flower by its id.
  int amount = 0;

  bool operator==(const Reward&) const = default;
};

// In the order of granting and display.
using Rewards = std::vector<Reward>;

struct RewardInfo {
  Rewards rewards;
  CurrencyIncreaseReason currencyChangeReason = CurrencyIncreaseReason::NONE;

  bool operator==(const RewardInfo&) const = default;
};

}  // namespace loramel
