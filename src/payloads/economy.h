#pragma once

#include <memory>
#include <string>

#include "payloads/reward_info.h"
#include "payloads/scenery.h"

namespace loramel {

struct Sprite;

// Grants the rewards. They are in the inventory by the time firing returns. A gift box is sent as its contents.
struct CurrencyIncreaseEvent {
  RewardInfo rewardInfo;
};

// Spends from a balance. The sender has checked that the player can pay.
struct CurrencyDecreaseEvent {
  ItemType itemType = ItemType::COIN;
  int count = 0;
  CurrencyDecreaseReason reason = CurrencyDecreaseReason::HINT;
};

// The inventory's report of one change of a balance.
struct CurrencyChangedEvent {
  ItemType itemType = ItemType::COIN;
  // Negative for spending.
  int difference = 0;
  // The name of the increase or decrease reason, such as "LEVEL_PROGRESS".
  std::string changeReason;
  int currentAmount = 0;
};

// Every coin counter jumps to the inventory's balance.
struct UpdateCoinUIInstantEvent {};

// The player has just obtained no-ads.
struct NoAdsGrantedEvent {};

// A level end made the flower grow.
struct StageCompleteEvent {
  int currentStageIndex = 0;
};

struct SectionCompleteEvent {};

// The current section's pictures are in place, from its own bundle or from the fallback.
struct AssetBundleLoadedEvent {};

// The scenery in each of its compositions; the first is the portrait picture.
struct ChangeBackgroundEvent {
  SceneryPictures scenery;
};

}  // namespace loramel
