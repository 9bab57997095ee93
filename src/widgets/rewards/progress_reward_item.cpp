/*
 * Shows a gift on a progress bar as claimed, locked or still to be won. Initialize has to run
 * before SetRewardHolderPositionAndParent, which uses the fraction worked out there. The claimed
 * state is read from the preferences at that point; the claim animation changes it in memory and
 * does not store it.
 */
#include "widgets/rewards/progress_reward_item.h"

#include "core/prefs/player_prefs_manager.h"
#include "engine/render/image.h"
#include "widgets/rewards/reward_look.h"

namespace loramel {
namespace {

constexpr float HEIGHT_ABOVE_BAR = 2;
constexpr float CLAIM_DELAY_SECONDS = 0.1f;
constexpr float TICK_SECONDS = 0.25f;
constexpr float LID_FADE_SECONDS = 0.15f;

}  // namespace

ProgressRewardItem::ProgressRewardItem(Node& node) : GiftBoxRewardItem(node), _marks(node) {}

void ProgressRewardItem::Initialize(int rewardProgress, int totalRewardProgress, const RewardInfo& rewardInfo,
                                    RewardBallonVerticalLocation vertical, bool isLocked) {
  // A gift at 30 of 120 lies at 0.25 of the bar.
  _fraction = InverseLerp(0, static_cast<float>(totalRewardProgress), static_cast<float>(rewardProgress));
  _isLocked = isLocked;
  // One stored number covers the whole bar: with 40 stored, the gifts at 20 and 40 are claimed and
  // the one at 60 is not.
  _isClaimed = PlayerPrefsManager::GetInt(PlayerPrefKeys::DAILY_LAST_REWARD_CLAIMED_PROGRESS) >= rewardProgress;

  _marks.tick->SetActive(_isClaimed);
  view.lid->GetNode().SetActive(!_isClaimed);
  ShowSpecialIcon(rewardInfo.rewards);
  _marks.progressText->SetNumber(rewardProgress);
  for (const Handle<Image>& image : {view.box, view.lid, _marks.specialIcon}) image->SetGreyScale(isLocked);

  using enum RewardBalloonHorizontalLocation;
  // Gifts past the middle widen to the left and the others to the right, so that the balloon grows
  // towards the middle of the bar.
  InitializeBalloon(rewardInfo, vertical, _fraction > 0.5f ? LEFT : RIGHT, 0);
}

void ProgressRewardItem::SetRewardHolderPositionAndParent(const Node& bar) {
  const Rect track = bar.LocalRect();
  GetNode().SetParent(*bar.Parent());
  // The gift becomes a sibling of the bar, so the bar's own position is added. On a track from
  // -300 to 300, a fraction of 0.25 gives x = -150 from it.
  GetNode().SetLocalPosition(bar.LocalPosition() +
                             Vec2(Lerp(track.min.x, track.max.x, _fraction), track.Center().y + HEIGHT_ABOVE_BAR));
}

void ProgressRewardItem::GiftBoxClaimAnimation() {
  // Set before the animation starts, so a tap during it no longer opens the balloon.
  _isClaimed = true;
  _marks.tick->SetScale(0);
  _marks.tick->SetActive(true);
  Sequence(*this)
      .Wait(CLAIM_DELAY_SECONDS)
      .Append(_marks.tick->ScaleTo(1, TICK_SECONDS).With(Ease::OUT_BACK))
      .Join(view.lid->Fade(0, LID_FADE_SECONDS))
      .OnComplete([this] {
        view.lid->GetNode().SetActive(false);
        // The alpha returns once the lid is hidden, because a later Initialize may show the lid
        // again and does not touch its alpha.
        view.lid->SetAlpha(1);
      });
}

void ProgressRewardItem::OnGiftBoxClicked() {
  if (!_isClaimed && !_isLocked) GiftBoxRewardItem::OnGiftBoxClicked();
}

void ProgressRewardItem::ShowSpecialIcon(const Rewards& rewards) {
  // The first flower decides the icon. The balloon leaves flowers out, so this is where the gift
  // gives them away.
  const auto flower = std::ranges::find_if(rewards, IsFlower, &Reward::itemType);
  _marks.specialIcon->GetNode().SetActive(flower != rewards.end());
  if (flower == rewards.end()) return;
  _marks.specialIcon->SetSprite(flower->itemType == ItemType::DAILY_FLOWER ? "emoji:🌸" : "emoji:🌺");
}

}  // namespace loramel
