/*
 * Opens a gift box and sends its rewards to the player in one of two ways. The box jumps to its
 * anchor, the reward holders rise from it, and then either they fly to their buttons (movement) or
 * they shrink where they are (scale). Delays and sequences tied to the phase drive each stage.
 * Before the last stage the holders leave the panel, so it can close while they are still moving.
 * A tap skips the rest unless the coins are already flying.
 */
#include "popups/rewards/box_claim_panel.h"

#include <ranges>

#include "core/services/event_bus.h"
#include "engine/templates/template_library.h"
#include "payloads/economy.h"
#include "payloads/feedback.h"
#include "widgets/coins/coin_claim_animation_service.h"
#include "widgets/rewards/reward_look.h"

namespace loramel {
namespace {

constexpr float TWO_ITEM_POSITION_OFFSET = 270;
constexpr float THREE_ITEM_POSITION_OFFSET = 360;
constexpr Vec2 FLOWER_SIZE{678, 795};

constexpr float DIM_ALPHA = 0.9f;
constexpr float DIM_SECONDS = 0.5f;
constexpr float SKIP_TEXT_SECONDS = 0.3f;

constexpr float BOX_OPENING_SECONDS = 0.5f;
constexpr float RISE_INTERVAL = 0.3f;

constexpr float MOVEMENT_FADE_SECONDS = 0.5f;
constexpr float MOVEMENT_CLOSE_SECONDS = 0.5f;
constexpr float DEPARTURE_INTERVAL = 0.2f;
constexpr float COIN_FLIGHT_SECONDS = 1;

constexpr float SCALE_SHOWCASE_SECONDS = 0.85f;
constexpr float SCALE_FADE_SECONDS = 0.25f;
constexpr float SCALE_SHRINK_DELAY = 0.2f;
// Counted from the start of the scale claim, so the dimming outlasts the box, which is gone after
// 0.25 seconds.
constexpr float SCALE_UNDIM_AT = 1.15f;

// Centres a row of up to three rewards. One stays in the middle, two stand 270 to either side, and
// three stand at -360, 0 and 360.
Vec2 GetRewardShowcaseLocalPosition(Vec2 middle, size_t index, size_t count) {
  // The count is cast before halving, so that slots can be negative and fractional: two rewards
  // give -0.5 and 0.5.
  const float slot = static_cast<float>(index) - static_cast<float>(count - 1) / 2;
  if (count <= 2) return middle + Vec2(2 * slot * TWO_ITEM_POSITION_OFFSET, 0);
  return count == 3 ? middle + Vec2(slot * THREE_ITEM_POSITION_OFFSET, 0) : Vec2(0);
}

// Flowers keep their own proportions whatever the count. Other items shrink from 600 alone to 500
// in a pair and 400 in a three.
Vec2 GetRewardSize(ItemType itemType, size_t count) {
  if (IsFlower(itemType)) return FLOWER_SIZE;
  return Vec2(count == 3 ? 400 : count == 2 ? 500 : 600);
}

// Points into the given list, so the result lasts no longer than the list does. Null means there
// are no coins.
const Reward* LastCoinReward(const Rewards& rewards) {
  const auto backwards = rewards | std::views::reverse;
  const auto found = std::ranges::find(backwards, ItemType::COIN, &Reward::itemType);
  return found == backwards.end() ? nullptr : &*found;
}

}  // namespace

void BoxClaimPanel::Initialize() {
  _view.tapToSkipButton->onClick.Subscribe(*this, [this] { TapToSkipClicked(); });
}

void BoxClaimPanel::Open() {
  _coinAnimStarted = false;
  // Kept for TapToSkipClicked, which puts it back before the coins fly.
  if (_properties.animatedCoinText) _initialCoinText = _properties.animatedCoinText->GetText();
  // Skipping is held back for the delay that the opener chose.
  _view.tapToSkipButton->SetInteractable(false);
  Delay(Phase(), _properties.tapToSkipDelay, [this] { _view.tapToSkipButton->SetInteractable(true); });

  _view.giftBox->TakePlaceOf(_properties.giftBoxRectTransform);
  CreateRewardHolders();

  _view.progressEndParticleSystem->GetNode().SetPosition(_view.giftBox->GetNode().Position());
  _view.progressEndParticleSystem->Play();
  Fire<RewardBoxEarnedEvent>();
}

void BoxClaimPanel::OnOpeningAnimationComplete() {
  _view.fadePanelImage->SetAlpha(0);
  _view.tapToSkipText->SetAlpha(0);
  Sequence(Phase())
      .Append(_view.fadePanelImage->Fade(DIM_ALPHA, DIM_SECONDS))
      .Join(_view.tapToSkipText->Fade(1, SKIP_TEXT_SECONDS));
  _view.giftBox->JumpTo(_view.giftBoxBottomAnchor->Position()).OwnedBy(Phase()).OnComplete([this] { RevealGifts(); });
}

void BoxClaimPanel::CreateRewardHolders() {
  // What an earlier opening left behind goes first. The size of _rewardHolders also serves below
  // as the index of the next holder, so it has to start from 0.
  _view.rewards->DestroyChildren();
  _rewardHolders.clear();
  const size_t count = _properties.rewards.size();
  for (const Reward& reward : _properties.rewards) {
    const Vec2 showcase =
        GetRewardShowcaseLocalPosition(_view.rewardsFinalPosition->Position(), _rewardHolders.size(), count);
    _rewardHolders.emplace_back(Instantiate<RewardHolderController>("Popups/BoxClaimPanel/RewardHolder", *_view.rewards,
                                                                    reward, GetRewardSize(reward.itemType, count),
                                                                    _view.giftBoxBottomAnchor->Position(), showcase));
  }
}

void BoxClaimPanel::RevealGifts() {
  _view.giftBox->PlayOpening();
  // The first holder waits for the box to open. Three holders start at 0.5, 0.8 and 1.1 seconds.
  float delay = BOX_OPENING_SECONDS;
  for (const auto& holder : _rewardHolders) {
    if (IsMovement()) {
      holder->AnimateToShowcaseLocation(delay);
    } else {
      holder->AnimateToShowcaseLocationWithGlowAnimation(delay);
    }
    delay += RISE_INTERVAL;
  }

  if (IsMovement()) {
    Delay(Phase(), BOX_OPENING_SECONDS, [this] { PlayMovementClaimAnimation(); });
  } else {
    // Comes 1.35 seconds after the reveal starts, when the third holder has begun to rise.
    Delay(Phase(), BOX_OPENING_SECONDS + SCALE_SHOWCASE_SECONDS, [this] { PlayScaleClaimAnimation(); });
  }
}

void BoxClaimPanel::PlayMovementClaimAnimation() {
  Sequence(Phase())
      .Append(_view.fadePanelImage->Fade(0, MOVEMENT_FADE_SECONDS))
      .Join(_view.tapToSkipText->Fade(0, MOVEMENT_FADE_SECONDS))
      .Join(_view.giftBox->FadeOut(MOVEMENT_FADE_SECONDS))
      .Call([this] { SendRewardsOff(); })
      .Wait(MOVEMENT_CLOSE_SECONDS)
      .OnComplete([this] { ClosePopup(); });
}

void BoxClaimPanel::SendRewardsOff() {
  ResetProgressBar();
  // The panel closes 0.5 seconds from now, but a third reward sets off only after 0.6, so the
  // holders can't stay under it.
  ReleaseRewardHolders();

  Handle<Node> coinSource;
  float delay = 0;
  for (const auto& holder : _rewardHolders) {
    // Grows for coins too, so a reward's place in the list sets its departure: 0.2, 0.4, 0.6.
    delay += DEPARTURE_INTERVAL;
    const bool isCoin = holder->GetItemType() == ItemType::COIN;
    if (isCoin && HasFlyingCoins()) {
      holder->AnimateCoinClaim();
      // With several coin rewards the last one wins, which matches the amount that LastCoinReward
      // gives.
      coinSource = holder->GetNode();
    } else if (!isCoin && _properties.playButtonRectTransform) {
      holder->AnimateObjectMovement(delay, *_properties.playButtonRectTransform,
                                    _properties.PlayButtonClaimEffectAction);
    } else {
      // For rewards without a target: coins that can't fly, and other items when no play button
      // was given.
      holder->ScaleCollectAnimation(delay, [] { Fire<ScaleItemClaimSoundEvent>(); });
    }
  }

  // Runs once, after the loop, so the coins fly a single time. Without flying coins the source
  // stays empty.
  if (coinSource) ClaimCoinAnimations(coinSource->WorldPosition());
}

void BoxClaimPanel::PlayScaleClaimAnimation() {
  ReleaseRewardHolders();
  // They burst together, with one sound.
  Action sound = [] { Fire<ScaleItemClaimSoundEvent>(); };
  // The exchange gives the sound to the first holder and null to the rest.
  for (const auto& holder : _rewardHolders)
    holder->ScaleCollectAnimation(SCALE_SHRINK_DELAY, std::exchange(sound, nullptr));

  Sequence(Phase())
      .Append(_view.giftBox->FadeOut(SCALE_FADE_SECONDS))
      .Insert(SCALE_UNDIM_AT, _view.fadePanelImage->Fade(0, SCALE_FADE_SECONDS))
      .Join(_view.tapToSkipText->Fade(0, SCALE_FADE_SECONDS))
      .OnComplete([this] {
        Fire<UpdateCoinUIInstantEvent>();
        ClosePopup();
      });
}

void BoxClaimPanel::TapToSkipClicked() {
  // Once the coins are in the air they are being counted in, and a skip would start a second
  // flight.
  if (_coinAnimStarted) return;
  Fire<UpdateCoinUIInstantEvent>();
  if (HasFlyingCoins()) {
    // They have yet to be counted in.
    if (_properties.animatedCoinText) _properties.animatedCoinText->SetText(_initialCoinText);
    // The holders are about to be destroyed, so the flight starts from the world's origin and not
    // from a reward.
    ClaimCoinAnimations(Vec2(0));
  }
  ResetProgressBar();
  for (const auto& holder : _rewardHolders) {
    // Destroyed one by one, because released holders hang under the panel's parent and closing the
    // panel wouldn't take them along.
    if (holder) holder->GetNode().Destroy();
  }
  ClosePopup();
}

bool BoxClaimPanel::HasFlyingCoins() const {
  // All three are needed: movement mode, an icon to fly to and at least one coin reward.
  return IsMovement() && _properties.shopButtonCoinIconRectTransform && LastCoinReward(_properties.rewards);
}

// Call it only when HasFlyingCoins holds, because it uses the coin reward and the icon without
// checking them.
void BoxClaimPanel::ClaimCoinAnimations(Vec2 start) {
  // From here on TapToSkipClicked does nothing, until the next opening resets the flag.
  _coinAnimStarted = true;
  Service<CoinClaimAnimationService>().PlayClaimAnimation({
      .rewardAmount = LastCoinReward(_properties.rewards)->amount,
      .animatedText = _properties.animatedCoinText,
      .targetAnimatedRectTransform = _properties.shopButtonRectTransform,
      .targetWorldPosition = _properties.shopButtonCoinIconRectTransform->WorldPosition(),
      .initialWorldPosition = start,
      .movementDuration = COIN_FLIGHT_SECONDS,
  });
}

// Under the panel's parent they can finish after it has closed.
void BoxClaimPanel::ReleaseRewardHolders() {
  // Keeping the world transform stops the holders from jumping as their parent changes.
  for (const auto& holder : _rewardHolders) holder->GetNode().SetParent(*GetNode().Parent(), Keep::WORLD);
}

}  // namespace loramel
