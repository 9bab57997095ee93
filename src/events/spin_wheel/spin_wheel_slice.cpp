/*
 * Shows a slice's prize and plays its claim as one timed sequence. SliceClaimAnimation picks
 * PresentGiftBox or PresentReward, and both add their steps to the sequence that Charge begins, so
 * they share one clock. A plain prize leaps as a temporary clone while the original stays on the
 * wheel; a gift box hands over to BoxClaimPanel. Initialize must have stored the rewards first.
 */
#include "events/spin_wheel/spin_wheel_slice.h"

#include <cmath>

#include "core/popups/popup_manager.h"
#include "core/services/event_bus.h"
#include "payloads/events.h"
#include "payloads/feedback.h"
#include "popups/rewards/box_claim_panel.h"
#include "widgets/rewards/reward_look.h"

namespace loramel {
namespace {

constexpr float CHARGED_SCALE = 0.75f;
constexpr float LEAPING_SCALE = 1.25f;
constexpr float LEAP_HEIGHT = 7 * WORLD_UNIT;
constexpr int ORDER_OVER_WHEEL = 50;

// The moments of a claim, in seconds from its start.
constexpr float LIGHT_UP = 0.75f;
constexpr float CHARGE_END = 1.15f;
constexpr float COIN_SOUND = 1.2f;
constexpr float RELEASE = 1.25f;
constexpr float BUMP = 1.3f;
constexpr float BUMP_SOUND = 1.4f;
constexpr float LEAP = 1.5f;
constexpr float VANISH = 2.05f;
constexpr float LEAP_END = 2.25f;
constexpr float STEP_SECONDS = 0.25f;

// Particles go by steps, not one for each coin: 10 coins give 6, 11 give 12, and 100 give 24.
int CoinsInBump(int amount) {
  if (amount <= 10) return 6;
  return amount <= 20 ? 12 : 24;
}

}  // namespace

void SpinWheelSlice::Initialize(Rewards rewards) {
  _rewards = std::move(rewards);
  // Needs at least one reward, since front() of an empty list is undefined.
  if (!IsGiftBox()) return ShowReward(*_view.rewardItem, _rewards.front());
  _view.rewardImage->SetSprite(GetRewardSprite(ItemType::GIFT_BOX));
  _view.rewardText->SetText("?");
}

void SpinWheelSlice::SliceClaimAnimation(Action onComplete) {
  // The gift box takes the callback with it, and exchange empties the local one before the lambda
  // below copies it. The panel's closing then reports the end, and the sequence cannot report it a
  // second time.
  const Sequence claim = IsGiftBox() ? PresentGiftBox(std::exchange(onComplete, nullptr)) : PresentReward();
  claim.OnComplete([this, onComplete] {
    _view.sparkParticle->Play();
    _view.claimedBg->GetNode().SetActive(false);
    Invoke(onComplete);
  });
}

// The prize draws itself together while the slice lights up.
Sequence SpinWheelSlice::Charge() {
  Fire<SpinWheelRewardClaimStartEvent>();
  // Made clear before it is switched on, so that nothing shows until its fade starts at 0.75 s.
  _view.claimedBg->SetAlpha(0);
  _view.claimedBg->GetNode().SetActive(true);
  _view.chargeParticle->Play();
  const ItemType itemType = IsGiftBox() ? ItemType::GIFT_BOX : _rewards.front().itemType;
  return Sequence(*this)
      .Insert(0, _view.rewardItem->ScaleTo(CHARGED_SCALE, RELEASE))
      .Insert(LIGHT_UP, _view.claimedBg->Fade(1, RELEASE - LIGHT_UP))
      .CallAt(CHARGE_END, [this] { _view.chargeParticle->Stop(); })
      .CallAt(RELEASE, [itemType] { Fire(SpinWheelRewardClaimEvent{itemType}); });
}

Sequence SpinWheelSlice::PresentGiftBox(Action onClosed) {
  const auto openBox = [this, onClosed] {
    OpenPopup<BoxClaimPanel>({.giftBoxRectTransform = _view.rewardImage->GetNode(),
                              .rewards = _rewards,
                              .boxClaimAnimationType = BoxClaimAnimationType::SCALE},
                             onClosed);
  };
  // The upright angle is read while the sequence is being built, so the wheel must have stopped by
  // then. The box stands straight after 0.25 s, well before the panel opens at 1.25 s, and turns
  // back with the slice from 1.5 s.
  return Charge()
      .Insert(0, _view.rewardItem->RotateTo(UprightRotation(), STEP_SECONDS))
      .CallAt(RELEASE, openBox)
      .Insert(RELEASE, _view.claimedBg->Fade(0, STEP_SECONDS))
      .Insert(LEAP, _view.rewardItem->RotateTo(0, STEP_SECONDS))
      .Join(_view.rewardItem->ScaleTo(1, STEP_SECONDS));
}

Sequence SpinWheelSlice::PresentReward() {
  const Reward reward = _rewards.front();
  const bool isCoin = reward.itemType == ItemType::COIN;

  Node& copy = _view.rewardItem->Clone(GetNode());
  copy.SetActive(false);
  // The original has shrunk to this scale by RELEASE, when the clone appears over it, so the two
  // match at the handover.
  copy.SetScale(CHARGED_SCALE);
  copy.Add<SortingOverride>(SortingLayer::PANEL, ORDER_OVER_WHEEL);
  // Taken in world space, so the leap goes straight up whatever the slice's angle.
  const Vec2 target = copy.WorldPosition() + Vec2(0, LEAP_HEIGHT);

  // The clone has faded out by 2.2 s, just before its leap ends at 2.25 s. The last call waits for
  // the light to fade, until 2.5 s, and destroys the clone, so no step that uses it may be placed
  // after that.
  return Charge()
      .CallAt(isCoin ? COIN_SOUND : BUMP_SOUND,
              [isCoin] { isCoin ? Fire<SpinWheelRewardCoinBumpEvent>() : Fire<SpinWheelRewardBumpEvent>(); })
      .CallAt(RELEASE, [&copy] { copy.SetActive(true); })
      .Insert(RELEASE, copy.ScaleTo(LEAPING_SCALE, STEP_SECONDS).With(Ease::OUT_QUINT))
      .Join(_view.rewardItem->ScaleTo(1, STEP_SECONDS))
      .CallAt(BUMP, [this, reward] { PlayBump(reward); })
      .Insert(LEAP, copy.MoveWorld(target, LEAP_END - LEAP).With(Ease::IN_BACK))
      .Join(copy.RotateTo(UprightRotation(), STEP_SECONDS))
      .Insert(VANISH, copy.GetOrAdd<CanvasGroup>().Fade(0, 0.15f).With(Ease::IN_QUAD))
      .Insert(LEAP_END, _view.claimedBg->Fade(0, STEP_SECONDS))
      .Call([&copy] { copy.Destroy(); });
}

void SpinWheelSlice::PlayBump(const Reward& reward) {
  if (reward.itemType == ItemType::COIN) {
    _view.coinBumpParticle->Emit(CoinsInBump(reward.amount));
  } else {
    _view.bumpParticle->Play();
  }
}

// What makes a child of the slice stand straight, by the shortest way.
float SpinWheelSlice::UprightRotation() const { return -std::remainder(GetNode().WorldRotation(), 360.0f); }

}  // namespace loramel
