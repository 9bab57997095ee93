#pragma once

#include <optional>

#include "core/pools/game_object_pool.h"
#include "widgets/coins/coin_claim_animation.h"
#include "widgets/coins/coin_claim_properties.h"

namespace loramel {

// Shows coins being earned: they fly to the coin counter, which ticks up as they land. It only animates, so grant the
// coins first.
//
// One fly-in counts at a time. A new one takes the counter over; the coins of the old one fly on, and its callback
// still runs. When the count ends, `UpdateCoinUIInstantEvent` brings every counter to the balance.
class CoinClaimAnimationService : public Owner {
 public:
  CoinClaimAnimationService();

  // Counts up to the balance.
  void PlayClaimAnimation(const CoinClaimProperties& properties);
  // Counts up to `temporaryFinalCoinAmount`, for one of several claims that were granted together.
  void PlaySequentialClaimAnimation(const CoinClaimProperties& properties);
  // Counts up to the balance, one coin a landing.
  void PlayWordDisplayClaimAnimation(const WordDisplayCoinClaimProperties& properties);
  // Does not count, and leaves a running count alone.
  void PlayBonusWordClaimAnimation(const WordDisplayCoinClaimProperties& properties);

 private:
  struct Count {
    Handle<Text> text;
    int finalCoin = 0;
    int rewardAmount = 0;
    int steps = 0;
    int landed = 0;

    void Advance();
  };

  void PlayScattered(const CoinClaimProperties& properties, int finalCoin);
  CoinClaimAnimationProperties PlaceOnLetters(const WordDisplayCoinClaimProperties& properties);
  void PlayCounted(CoinClaimAnimationProperties flight, Count count, Action onComplete);
  void ReturnLater(const Handle<CoinRewardItemController>& coin);
  void FadeOutCoins();

  GameObjectPool<CoinRewardItemController> _coinRewardPool;
  // These three are of the fly-in that counts.
  int _flyInNumber = 0;
  std::optional<Count> _count;
  CoinRewardItems _coins;
};

}  // namespace loramel
