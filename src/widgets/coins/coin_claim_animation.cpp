/*
 * Builds one sequence in which each coin gets its own pop-up, flight, resizing and landing
 * callback, all placed by its index. Bonus claims use the same path with a shorter pause and no
 * stagger between pop-ups. The landing callbacks keep their own copies of what they need, so the
 * properties may go once the sequence is built.
 */
#include "widgets/coins/coin_claim_animation.h"

#include "widgets/pulse.h"

namespace loramel {
namespace {

constexpr float POP_UP_INTERVAL = 0.04f;
constexpr float FLIGHT_PAUSE = 0.055f;
constexpr float BONUS_FLIGHT_PAUSE = 0.005f;
// Lies between two flights besides their pause.
constexpr float FLIGHT_GAP = 0.055f;
constexpr float PULSE_SCALE = 1.2f;

Action Landing(const CoinClaimAnimationProperties& properties, size_t index) {
  const bool isLast = index + 1 == properties.coinRewardItems.size();
  // Of four bonus coins, 0 and 2 are heard, and 3 because it is last.
  const bool isHeard = !properties.bonusClaim || isLast || index % 2 == 0;
  return [isLast, isHeard, coin = properties.coinRewardItems[index], target = properties.targetAnimatedRectTransform,
          onHit = properties.OnCoinHitAction] {
    if (coin) coin->HitAnimation(isHeard);
    if (target) Pulse(*target, PULSE_SCALE);
    Invoke(onHit, coin, isLast);
  };
}

}  // namespace

Tween CoinClaimAnimation(const Owner& owner, const CoinClaimAnimationProperties& properties) {
  const float popUpInterval = properties.bonusClaim ? 0 : POP_UP_INTERVAL;
  const float pause = properties.bonusClaim ? BONUS_FLIGHT_PAUSE : FLIGHT_PAUSE;
  const float seconds = properties.movementDuration;

  const Sequence sequence(owner);
  for (size_t index = 0; index < properties.coinRewardItems.size(); ++index) {
    CoinRewardItemController& coin = *properties.coinRewardItems[index];
    // Ordinary coins take off at 0.055, 0.165 and 0.275 seconds, bonus coins at 0.005, 0.065 and
    // 0.125.
    const float takeOff = pause + static_cast<float>(index) * (pause + FLIGHT_GAP);
    const Tween flight = coin.GetNode().MoveWorld(properties.targetWorldPosition, seconds);
    sequence.Insert(static_cast<float>(index) * popUpInterval, coin.PopUp())
        .Insert(takeOff, flight.With(Ease::IN_BACK, properties.movementOvershoot))
        .Insert(takeOff + FLIGHT_GAP, coin.AnimateToInitialSize(seconds))
        .CallAt(takeOff + seconds, Landing(properties, index));
  }
  return sequence.After(properties.animationDelay);
}

}  // namespace loramel
