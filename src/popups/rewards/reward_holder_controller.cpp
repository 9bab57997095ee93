/*
 * Takes a reward through its stages: the constructor hides it inside the box, a showcase call
 * lifts it out, and a collecting call takes it away and destroys its node. The node carries the
 * position while the body inside it carries the scale, so the two can be eased differently at the
 * same time. The delays let a caller stagger several rewards.
 */
#include "popups/rewards/reward_holder_controller.h"

#include "core/services/event_bus.h"
#include "payloads/feedback.h"
#include "widgets/pulse.h"
#include "widgets/rewards/reward_look.h"

namespace loramel {
namespace {

constexpr float DEPTH_IN_BOX = 80;
constexpr float DAILY_FLOWER_FOOT_Y = -190;
// The glow is made for a reward of this width.
constexpr float GLOW_WIDTH = 520;

constexpr float RISE_START_SCALE = 0.6f;
constexpr float RISE_SECONDS = 0.5f;
constexpr float AMOUNT_FADE_SECONDS = 0.3f;

constexpr float COIN_SHRINK_SECONDS = 0.3f;

constexpr float FLIGHT_SECONDS = 0.5f;
constexpr float FLIGHT_AMOUNT_FADE_SECONDS = 0.1f;
constexpr float FLIGHT_END_SCALE = 0.35f;
constexpr float TARGET_PULSE_SCALE = 1.1f;

constexpr float SHRINK_SECONDS = 0.5f;
constexpr float SHRINK_AMOUNT_FADE_SECONDS = 0.25f;
constexpr float BURST_SECONDS = 1.25f;

}  // namespace

RewardHolderController::RewardHolderController(Node& node, const Reward& reward, Vec2 size, Vec2 boxPosition,
                                               Vec2 showcasePosition)
    : Component(node), _view(node), _itemType(reward.itemType), _showcasePosition(showcasePosition) {
  node.SetActive(false);
  node.SetSize(size);
  // Y grows upwards, so the reward waits 80 below the given point.
  node.SetPosition(boxPosition - Vec2(0, DEPTH_IN_BOX));
  ShowReward(node, reward);
  _view.amountText->SetAlpha(0);
  _view.rewardIcon->SetSize(size);
  // The icon is placed half its height below the middle: a height of 300 gives -150. The daily
  // flower has a fixed place whatever its size.
  _view.rewardIcon->SetY(_itemType == ItemType::DAILY_FLOWER ? DAILY_FLOWER_FOOT_Y : -size.y / 2);
  // A reward 260 wide gets a glow scale of 260 / 520 = 0.5.
  _view.glow->SetScale(size.x / GLOW_WIDTH);
}

void RewardHolderController::AnimateToShowcaseLocation(float delay) {
  // Joined to the last step of Rise, so the amount fades in while the reward is still moving.
  Rise(delay).Join(_view.amountText->Fade(1, AMOUNT_FADE_SECONDS));
}

void RewardHolderController::AnimateToShowcaseLocationWithGlowAnimation(float delay) {
  Rise(delay).Call([this] { _view.glow->SetActive(true); }).Append(_view.amountText->Fade(1, AMOUNT_FADE_SECONDS));
}

void RewardHolderController::AnimateCoinClaim() {
  // Unlike the other two ways of collecting, this one has no delay, so the event fires at once.
  Fire<RewardItemDisappearEvent>();
  Sequence(*this)
      .Append(_view.rewardIcon->ScaleTo(0, COIN_SHRINK_SECONDS).With(Ease::IN_BACK))
      .Join(_view.amountText->Fade(0, AMOUNT_FADE_SECONDS))
      .OnComplete([this] { GetNode().Destroy(); });
}

// The target's centre is read at the call, not after the delay, so the target should already stand
// in its final place. With a delay of 0.2 s the reward sets off at 0.2 s and arrives at 0.7 s.
void RewardHolderController::AnimateObjectMovement(float delay, Node& target, Action onArrival) {
  Sequence(*this)
      .Wait(delay)
      .Append(GetNode().MoveWorld(target.WorldCenter(), FLIGHT_SECONDS).With(Ease::IN_BACK))
      .Join(_view.body->ScaleTo(FLIGHT_END_SCALE, FLIGHT_SECONDS).With(Ease::IN_CUBIC))
      .Join(_view.amountText->Fade(0, FLIGHT_AMOUNT_FADE_SECONDS))
      .OnComplete([this, target = Handle(target), onArrival] {
        GetNode().Destroy();
        // The screen may have been left while the reward was on its way.
        if (!target) return;
        Invoke(onArrival);
        Fire<RewardItemHitHolderEvent>();
        Pulse(*target, TARGET_PULSE_SCALE);
      });
}

void RewardHolderController::ScaleCollectAnimation(float delay, Action soundAction) {
  Sequence(*this)
      .Wait(delay)
      .Call([] { Fire<RewardItemDisappearEvent>(); })
      .Append(_view.body->ScaleTo(0, SHRINK_SECONDS).With(Ease::IN_BACK))
      .Join(_view.amountText->Fade(0, SHRINK_AMOUNT_FADE_SECONDS))
      .Call([this, soundAction] {
        // Only the body is hidden, because the node has to live on for the 1.25 s of the burst.
        // The whole collection takes the delay plus 1.75 s.
        _view.body->SetActive(false);
        _view.burst->Play();
        Invoke(soundAction);
      })
      .Wait(BURST_SECONDS)
      .OnComplete([this] { GetNode().Destroy(); });
}

// Hands back the unfinished sequence, to which the showcase calls add the amount and the glow. The
// node becomes active only after the delay, so a reward that waits its turn stays unseen.
Sequence RewardHolderController::Rise(float delay) {
  _view.body->SetScale(RISE_START_SCALE);
  return Sequence(*this)
      .Wait(delay)
      .Call([this] {
        GetNode().SetActive(true);
        Fire<RewardItemAppearEvent>();
      })
      .Append(GetNode().Move(_showcasePosition, RISE_SECONDS).With(Ease::OUT_BACK))
      .Join(_view.body->ScaleTo(1, RISE_SECONDS).With(Ease::OUT_BACK));
}

}  // namespace loramel
