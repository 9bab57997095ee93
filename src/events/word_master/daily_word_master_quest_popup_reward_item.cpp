/*
 * Dresses one reward on a card and plays its exit when the reward is claimed. Show puts the parts
 * into their resting state, and RewardItemClaimAnimation takes them out of it and ends by hiding
 * the node, so a reused item needs Show again before it can be seen.
 */
#include "events/word_master/daily_word_master_quest_popup_reward_item.h"

#include "core/services/event_bus.h"
#include "payloads/feedback.h"
#include "widgets/rewards/reward_look.h"

namespace loramel {
namespace {

constexpr float GLOW_ALPHA = 0.4f;
constexpr float CHARGE_SECONDS = 0.8f;
constexpr float CHARGE_SCALE = 0.75f;
constexpr float SHAKE_DEGREES = 15;
constexpr int SHAKE_VIBRATO = 8;
constexpr float SHAKE_RANDOMNESS = 80;
constexpr float BUMP_TIME = 0.9f;
constexpr float BUMP_SCALE = 1.1f;
constexpr float RISE = 250;
constexpr float RISE_SECONDS = 0.4f;
constexpr float VANISH_TIME = 1.5f;
constexpr float STEP_SECONDS = 0.25f;

float PictureSize(ItemType type) {
  switch (type) {
    case ItemType::COIN: return 170.5f;
    case ItemType::SECOND_HINT:
    case ItemType::SECOND_HINT_DISCOUNT: return 260;
    case ItemType::GIFT_BOX: return 265;
    default: return 240;
  }
}

}  // namespace

void DailyWordMasterQuestPopupRewardItem::Show(const Reward& reward, bool isGrandPrize) {
  const bool isHoard = isGrandPrize && reward.itemType == ItemType::COIN;
  _view.image->SetSprite(isHoard ? LoadSprite("icons/coin_pile_3") : GetRewardSprite(reward.itemType));
  _view.image->SetAlpha(1);
  // The claim animation leaves the picture raised, enlarged and transparent, so its position,
  // scale and alpha are all set back here, as are those of the amount and the glow.
  Picture().SetSize(Vec2(PictureSize(reward.itemType)));
  Picture().SetPosition({0, 0});
  Picture().SetScale(1);
  _view.amountText->SetText(GetRewardAmountString(reward));
  _view.amountText->SetAlpha(1);
  _view.glowImage->SetAlpha(GLOW_ALPHA);
  SetSparkleParticleStatus(true);
  GetNode().SetActive(true);
}

void DailyWordMasterQuestPopupRewardItem::SetSparkleParticleStatus(bool on) {
  // The sparkles are bound as optional, so an item without them skips this.
  if (_view.sparkles) _view.sparkles->SetActive(on);
}

Tween DailyWordMasterQuestPopupRewardItem::RewardItemClaimAnimation(bool isSoundAndHapticOn) {
  SetSparkleParticleStatus(false);
  _view.chargeParticle->Play();
  const auto bump = [this, isSoundAndHapticOn] {
    _view.chargeParticle->Stop();
    _view.bumpParticle->Play();
    // The flag lets a caller that runs several items at once have a single one of them fire the
    // event.
    if (isSoundAndHapticOn) Fire<DailyWordMasterQuestRewardScaleUpEvent>();
  };
  // The shake and the shrink share the first 0.8 s. The bump at 0.9 s and the fade at 1.5 s are
  // set by absolute time, so they do not shift when a step before them is made longer or shorter;
  // retime them together, along with HAND_OVER_SECONDS.
  return Sequence(*this)
      .Append(Picture().ShakeRotation(SHAKE_DEGREES, CHARGE_SECONDS, SHAKE_VIBRATO, SHAKE_RANDOMNESS))
      .Join(Picture().ScaleTo(CHARGE_SCALE, CHARGE_SECONDS))
      .CallAt(BUMP_TIME, bump)
      .Append(Picture().ScaleTo(BUMP_SCALE, STEP_SECONDS).With(Ease::OUT_BACK))
      .Join(_view.glowImage->Fade(0, 0.2f))
      .Append(Picture().MoveY(RISE, RISE_SECONDS).With(Ease::IN_BACK))
      .Join(_view.amountText->Fade(0, STEP_SECONDS))
      .Insert(VANISH_TIME, _view.image->Fade(0, STEP_SECONDS))
      .Call([this] { GetNode().SetActive(false); });
}

}  // namespace loramel
