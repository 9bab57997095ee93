/*
 * Draws one stop of the track and switches its box between closed and opened. Initialize sets
 * either state at once; for a claim, TakeBox hides the box and hands out its node, and TickAppear
 * later brings it back opened.
 */
#include "events/weekend/weekend_event_gift_box_reward_item.h"

#include "core/services/event_bus.h"
#include "payloads/feedback.h"

namespace loramel {
namespace {

constexpr float BOX_FADE_SECONDS = 0.25f;
constexpr float TICK_SECONDS = 0.35f;
constexpr float TICK_OVERSHOOT = 2.25f;

}  // namespace

void WeekendEventGiftBoxRewardItem::Initialize(const Milestone& tier, bool isOpened) {
  _view.segmentText->SetNumber(tier.threshold);
  _view.gift->Initialize({tier.rewards, CurrencyIncreaseReason::WEEKEND_EVENT});
  ShowBox(isOpened);
}

Handle<Node> WeekendEventGiftBoxRewardItem::TakeBox() {
  _view.gift->GetNode().SetActive(false);
  return _view.gift->GetNode();
}

void WeekendEventGiftBoxRewardItem::TickAppear() {
  // This sets the final opened state; the tweens below then start from alpha 0 and scale 0.
  ShowBox(true);
  Image& box = *_view.gift->view.box;
  box.SetAlpha(0);
  box.Fade(1, BOX_FADE_SECONDS);
  _view.tick->SetScale(0);
  _view.tick->ScaleTo(1, TICK_SECONDS).With(Ease::OUT_BACK, TICK_OVERSHOOT).OnComplete([this] {
    Fire<RewardTickSoundEvent>();
    _view.tickParticle->Play();
    Fire<MenuItemHitEvent>();
  });
}

void WeekendEventGiftBoxRewardItem::ShowBox(bool isOpened) {
  GiftBoxRewardItem& gift = *_view.gift;
  // TakeBox may have switched the node off, so it has to come on again here.
  gift.GetNode().SetActive(true);
  gift.SetRewardButtonInteractable(!isOpened);
  gift.view.lid->GetNode().SetActive(!isOpened);
  gift.view.glimmerParticleSystem->GetNode().SetActive(!isOpened);
  if (!isOpened) gift.view.glimmerParticleSystem->Play();
  _view.tick->SetActive(isOpened);
}

}  // namespace loramel
