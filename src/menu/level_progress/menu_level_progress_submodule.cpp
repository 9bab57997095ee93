/*
 * Grants the gift for a finished level, then presents it on the menu's progress bar.
 * OnLevelCompleted fires the grant at once; OnMenuStart later takes a snapshot of the level count,
 * the variant and the band, and OnMenuProgressBarAnimations plays from that snapshot, so it must
 * come second. It leads to the claim panel, the coin popup or straight to the end action. Opening
 * the claim panel moves _band on to the next gift, which the reset bar then counts towards.
 */
#include "menu/level_progress/menu_level_progress_submodule.h"

#include "core/popups/popup_manager.h"
#include "core/remote/level_progress_reward_ab_manager.h"
#include "core/services/event_bus.h"
#include "economy/rewards/reward_service.h"
#include "menu/header/menu_ui_holder.h"
#include "menu/opening_levels.h"
#include "payloads/economy.h"
#include "payloads/level.h"
#include "popups/rewards/box_claim_panel.h"
#include "popups/rewards/level_end_reward_popup.h"

namespace loramel {
namespace {

// These come to 0.25 and 0.8 seconds. AnimateStep fills the bar from 0.6 to 1.1 seconds after its
// delay, so with no delay both moments fall before the fill is complete.
constexpr float STEP_END_SECONDS = 0.5f * MenuLevelProgressAnimations::FILL_SECONDS;
constexpr float CLAIM_END_SECONDS = 1.6f * MenuLevelProgressAnimations::FILL_SECONDS;
constexpr float TUTORIAL_DELAY_STRETCH = 1.2f;
constexpr float SKIPPED_COIN_POPUP_DELAY = 0.35f;

// At the player's first sight of the menu the bar lets the flower grow first.
float TutorialDelay() {
  const OpeningLevels opening;
  if (!opening.HaveJustEnded()) return 0;
  return opening.playerLevel == 2 ? 0.25f : 1.2f;
}

// Normal and legendary ones together. Both counters name the level that comes next.
int CompletedLevelCount() {
  // Counters of 8 and 3 mean 7 + 2 = 9 completed levels; two counters at 1 mean none.
  return PlayerPrefsManager::GetInt(PlayerPrefKeys::PLAYER_LEVEL) - 1 +
         PlayerPrefsManager::GetInt(PlayerPrefKeys::LEGENDARY_PLAYER_LEVEL) - 1;
}

int CoinsIn(const Rewards& rewards) {
  int coins = 0;
  for (const Reward& reward : rewards) coins += reward.itemType == ItemType::COIN ? reward.amount : 0;
  return coins;
}

// The starting level is the count completed before the band begins. For a band from 10 to 16 the
// length is 6, and 12 completed levels show as 2/6.
int LengthOf(const LevelProgressRewardInfo& band) { return band.progressEndingLevel - band.progressStartingLevel; }

RewardInfo GiftOf(const LevelProgressRewardInfo& band) { return {band.rewards, band.rewardReason}; }

}  // namespace

// The initializers read _properties, as the parameter has been moved from by then. _animations
// keeps a reference to _holder, so _holder must stay declared before it.
MenuLevelProgressSubmodule::MenuLevelProgressSubmodule(MenuLevelProgressSubmoduleProperties properties)
    : _properties(std::move(properties)),
      _holder(*_properties.ui.levelProgressHolder),
      _giftBoxRewardItem(*_holder.Attach<LevelProgressRewardItem>("gift")),
      _animations(_holder) {
  _giftBoxRewardItem.SetRewardButtonForMenuModule(true);
  Subscribe<LevelCompletedEvent>(*this, &MenuLevelProgressSubmodule::OnLevelCompleted);
}

// The level counter rises only after this.
void MenuLevelProgressSubmodule::OnLevelCompleted() {
  const RewardService& rewards = Service<RewardService>();
  // The count still lacks the level just finished: if it gives 9, the gift of level 10 is looked
  // up. By OnMenuStart it gives 10, which is used there without the addition.
  const int level = CompletedLevelCount() + 1;
  if (LevelProgressRewardABManager::IsCoinAnimationVariant() || !rewards.HasReward(level)) return;
  Fire(CurrencyIncreaseEvent{GiftOf(rewards.GetNextReward(level))});
}

void MenuLevelProgressSubmodule::OnMenuStart(bool levelEnd) {
  _completedLevel = CompletedLevelCount();
  _isCoinAnimationVariant = LevelProgressRewardABManager::IsCoinAnimationVariant();
  _holder.root->SetActive(!_isCoinAnimationVariant);
  const RewardService& rewards = Service<RewardService>();
  // Without the levelEnd condition, every later visit to the menu at the same level count would
  // present the gift again.
  _shouldPlayBoxClaimAnimation = !_isCoinAnimationVariant && levelEnd && rewards.HasReward(_completedLevel);
  // _band is not updated in this variant, so the code that runs for it must not read it.
  if (_isCoinAnimationVariant) return;

  // After a level the band is looked up by that level, so that a finished band can still show
  // full. With a band from 10 to 16 and 16 levels completed, the bar steps to 6/6; on an ordinary
  // visit level 17 is looked up instead.
  _band = rewards.GetNextReward(levelEnd ? _completedLevel : _completedLevel + 1);
  // The coins were already granted in OnLevelCompleted, so they are held back from the counter
  // until the claim presents them.
  if (_shouldPlayBoxClaimAnimation) _properties.ui.coinCounter->ShowBalanceWithout(CoinsIn(_band.rewards));
  _giftBoxRewardItem.Initialize(GiftOf(_band));
  // After a level the bar is left alone here, since AnimateStep brings it to the new count.
  if (!levelEnd) _animations.SetProgress(_completedLevel - _band.progressStartingLevel, LengthOf(_band));
}

void MenuLevelProgressSubmodule::OnMenuProgressBarAnimations(bool tapToSkip) {
  if (_isCoinAnimationVariant) {
    Delay(UntilReset(), tapToSkip ? SKIPPED_COIN_POPUP_DELAY : 0, [this] { OpenLevelEndRewardPopup(); });
    return;
  }
  const float delay = TutorialDelay();
  _animations.AnimateStep(_completedLevel - _band.progressStartingLevel, LengthOf(_band), delay);
  // A delay of 1.2 seconds gives a lead of 1.44, so the end action follows after 1.69 seconds, or
  // the claim panel after 2.24.
  const float lead = delay * TUTORIAL_DELAY_STRETCH;
  if (_shouldPlayBoxClaimAnimation) {
    DelayUnscaled(UntilReset(), lead + CLAIM_END_SECONDS, [this] { OpenGiftBoxClaimPanel(); });
  } else {
    // With a gift the end action waits for ResetProgressBar; calling it here as well would run it
    // twice for one level.
    DelayUnscaled(UntilReset(), lead + STEP_END_SECONDS, _properties.OnLevelProgressAnimationEnd);
  }
}

void MenuLevelProgressSubmodule::OpenGiftBoxClaimPanel() {
  const DevadButton& shopButton = *_properties.ui.shopButton;
  BoxClaimPanelProperties claim;
  claim.giftBoxRectTransform = _holder.giftBox;
  claim.shopButtonRectTransform = shopButton.holderRectTransform;
  claim.shopButtonCoinIconRectTransform = shopButton.iconImage->GetNode();
  claim.animatedCoinText = shopButton.text;
  claim.playButtonRectTransform = _properties.ui.playButton->GetNode();
  claim.PlayButtonClaimEffectAction = WhileAlive(_properties.PlayButtonShineAction);
  claim.ResetProgressBarAction = WhileAlive([this] { ResetProgressBar(); });
  // Has to be read before _band moves on to the next gift below.
  claim.rewards = _band.rewards;
  claim.boxClaimAnimationType = BoxClaimAnimationType::MOVEMENT;
  OpenPopup<BoxClaimPanel>(std::move(claim));

  // Done while the panel still presents the old gift, so that ResetProgressBar finds the new
  // band's length when the panel calls it.
  _band = Service<RewardService>().GetNextReward(_completedLevel + 1);
  _giftBoxRewardItem.EditRewardBalloonContainer(GiftOf(_band));
  // The panel flies a box of its own from this spot.
  _holder.giftBox->SetActive(false);
}

void MenuLevelProgressSubmodule::ResetProgressBar() {
  _properties.OnLevelProgressAnimationEnd();
  // AnimateReset first finishes a step that is still running, and it makes the hidden gift box
  // visible again.
  _animations.AnimateReset(LengthOf(_band));
}

void MenuLevelProgressSubmodule::OpenLevelEndRewardPopup() {
  const DevadButton& shopButton = *_properties.ui.shopButton;
  LevelEndRewardPopupProperties reward;
  reward.coinAmount = PlayerPrefsManager::GetInt(PlayerPrefKeys::PENDING_LEVEL_END_REWARD_AMOUNT);
  reward.shopButtonRectTransform = shopButton.holderRectTransform;
  reward.shopButtonCoinIconRectTransform = shopButton.iconImage->GetNode();
  reward.animatedCoinText = shopButton.text;
  // Cleared once the amount is in the popup's properties, so that a later visit does not pay out
  // the same sum on screen again.
  PlayerPrefsManager::SetInt(PlayerPrefKeys::PENDING_LEVEL_END_REWARD_AMOUNT, 0);
  _properties.OnLevelProgressAnimationEnd();
  OpenPopup<LevelEndRewardPopup>(std::move(reward));
}

}  // namespace loramel
