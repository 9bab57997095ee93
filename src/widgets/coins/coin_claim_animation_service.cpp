/*
 * Takes coins from a pool, sets them around a point or on letters, and hands them to
 * `CoinClaimAnimation`, whose landings drive the counter's text and send the coins back. Counted
 * requests all pass through `PlayCounted`, which replaces the shared count and the list of flying
 * coins; bonus words go around it. A running number tells each last landing whether its fly-in is
 * still the latest, and so whether it may end the count.
 */
#include "widgets/coins/coin_claim_animation_service.h"

#include "core/popups/popup_manager.h"
#include "core/services/event_bus.h"
#include "core/utils/text_formatting.h"
#include "economy/inventory/inventory_service.h"
#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "payloads/navigation.h"

namespace loramel {
namespace {

constexpr int POOL_CAPACITY = 10;
// Long enough for the spark of a landing to fade.
constexpr float RETURN_SECONDS = 1;
// The coins lie on their word for a moment before they leave it.
constexpr float WORD_DELAY_SECONDS = 0.2f;
constexpr float COIN_TO_WORD_HEIGHT = 0.8f;

int Balance() { return Service<InventoryService>().GetCurrencyCount(ItemType::COIN); }

// Without a canvas the coins go to the claim layer, and `useItsParent` has no effect.
Node& CoinParent(const Handle<Node>& canvas, bool useItsParent = false) {
  if (!canvas) return *Service<PopupManager>().Holder().claimHolderCanvasRectTransform;
  return useItsParent ? *canvas->Parent() : *canvas;
}

}  // namespace

CoinClaimAnimationService::CoinClaimAnimationService()
    : _coinRewardPool("Widgets/CoinRewardItem", {.parent = Scene::Get().Lasting().AddChild("coinPool"),
                                                 .initialCapacity = POOL_CAPACITY,
                                                 .createInactive = true}) {
  Subscribe<LoadGameEvent>(*this, &CoinClaimAnimationService::FadeOutCoins);
}

void CoinClaimAnimationService::PlayClaimAnimation(const CoinClaimProperties& properties) {
  PlayScattered(properties, Balance());
}

void CoinClaimAnimationService::PlaySequentialClaimAnimation(const CoinClaimProperties& properties) {
  PlayScattered(properties, properties.temporaryFinalCoinAmount);
}

void CoinClaimAnimationService::PlayWordDisplayClaimAnimation(const WordDisplayCoinClaimProperties& properties) {
  CoinClaimAnimationProperties flight = PlaceOnLetters(properties);
  flight.animationDelay = WORD_DELAY_SECONDS;
  const int reward = properties.rewardAmount;
  // With one step for each coin of the reward, a landing adds exactly one. The lower bound of 1
  // keeps `Advance` from dividing by zero. If there are fewer letters than coins, the text stops
  // short and the closing event brings it to the balance.
  PlayCounted(std::move(flight), {properties.animatedText, Balance(), reward, std::max(reward, 1)}, nullptr);
}

void CoinClaimAnimationService::PlayBonusWordClaimAnimation(const WordDisplayCoinClaimProperties& properties) {
  CoinClaimAnimationProperties flight = PlaceOnLetters(properties);
  flight.bonusClaim = true;
  // Neither `_count` nor `_coins` is touched here, so these coins do not advance a running count
  // and do not fade when a game loads.
  flight.OnCoinHitAction = [this](const Handle<CoinRewardItemController>& coin, bool isLast) {
    ReturnLater(coin);
    if (isLast) Fire<UpdateCoinUIInstantEvent>();
  };
  CoinClaimAnimation(*this, flight);
}

void CoinClaimAnimationService::PlayScattered(const CoinClaimProperties& properties, int finalCoin) {
  CoinClaimAnimationProperties flight{.targetWorldPosition = properties.targetWorldPosition,
                                      .targetAnimatedRectTransform = properties.targetAnimatedRectTransform,
                                      .animationDelay = properties.animationDelay,
                                      .movementDuration = properties.movementDuration,
                                      .movementOvershoot = properties.movementOvershoot};
  Node& parent = CoinParent(properties.claimCanvasTransform, properties.useClaimParent);
  // The default radius of 1.25 gives a spread of 1.5 world units; at 0.5 every coin starts on the
  // point itself.
  const float spread = (2 * properties.spawnRadius - 1) * WORLD_UNIT;
  // The completion callback hangs on the last landing, so a request for no coins must still fly
  // one.
  const int coinCount = std::max(properties.animatedCoinAmount, 1);
  for (int i = 0; i < coinCount; ++i) {
    CoinRewardItemController& coin = _coinRewardPool.GetObject();
    coin.PrepareForAnimation(parent, properties.initialWorldPosition + Random::InsideUnitCircle() * spread);
    flight.coinRewardItems.emplace_back(coin);
  }
  PlayCounted(std::move(flight), {properties.animatedText, finalCoin, properties.rewardAmount, coinCount},
              properties.OnCompleteCallback);
}

CoinClaimAnimationProperties CoinClaimAnimationService::PlaceOnLetters(
    const WordDisplayCoinClaimProperties& properties) {
  CoinClaimAnimationProperties flight{.targetWorldPosition = properties.coinTargetRectTransform->WorldPosition(),
                                      .targetAnimatedRectTransform = properties.shopHolderRectTransform};
  const float size = COIN_TO_WORD_HEIGHT * properties.wordDisplayHolderRectTransform->Height();
  for (const Vec2 position : properties.worldPositions) {
    CoinRewardItemController& coin = _coinRewardPool.GetObject();
    coin.PrepareOnLetter(CoinParent(properties.coinAnimationParent), position, size);
    flight.coinRewardItems.emplace_back(coin);
  }
  return flight;
}

void CoinClaimAnimationService::PlayCounted(CoinClaimAnimationProperties flight, Count count, Action onComplete) {
  _count = std::move(count);
  _coins = flight.coinRewardItems;
  // The number is raised as the callback is made, and the callback keeps its own copy. A later
  // fly-in raises the member again, and the two then differ.
  flight.OnCoinHitAction = [this, number = ++_flyInNumber, onComplete](const auto& coin, bool isLast) {
    // Landings of a replaced fly-in advance the current count too; the cap in `Advance` keeps them
    // from pushing it past its final amount.
    if (_count) _count->Advance();
    std::erase(_coins, coin);
    ReturnLater(coin);
    if (!isLast) return;

    // Decided and cleared before the callback runs, because that may start another fly-in: a reset
    // afterwards would wipe the new count.
    const bool endsCount = number == _flyInNumber;
    if (endsCount) _count.reset();
    Invoke(onComplete);
    if (endsCount) Fire<UpdateCoinUIInstantEvent>();
  };
  CoinClaimAnimation(*this, flight);
}

void CoinClaimAnimationService::Count::Advance() {
  landed = std::min(landed + 1, steps);
  // For a final 120, a reward of 50 and 7 steps, the text shows 77 after the first landing, 91
  // after the third and 120 after the seventh. Multiplying before dividing makes the last step
  // exact, and 64 bits keep the product from overflowing.
  const int64_t shown = int64_t{finalCoin} - rewardAmount + int64_t{rewardAmount} * landed / steps;
  if (text) text->SetText(FormatWithCommas(std::max<int64_t>(shown, 0)));
}

void CoinClaimAnimationService::ReturnLater(const Handle<CoinRewardItemController>& coin) {
  // A coin destroyed on its way is skipped, as there is nothing left to give back.
  if (coin) Delay(coin->UntilReturned(), RETURN_SECONDS, [this, coin] { _coinRewardPool.ReturnObject(*coin); });
}

// Landed coins have already left `_coins`, so only those of the latest counted fly-in that are
// still under way fade.
void CoinClaimAnimationService::FadeOutCoins() {
  for (const auto& coin : _coins) {
    if (coin) coin->FadeOut();
  }
}

}  // namespace loramel
