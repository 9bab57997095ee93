/*
 * Scales the popup in, and only then shows the amount and sends the coins off, both at the same
 * moment. The two run side by side: the amount's sequence belongs to the popup's phase, while the
 * coins are played by a service whose completion callback closes the popup.
 */
#include "popups/rewards/level_end_reward_popup.h"

#include "core/popups/popup_animations.h"
#include "widgets/coins/coin_claim_animation_service.h"

namespace loramel {
namespace {

constexpr float INITIAL_SCALE = 0.4f;
constexpr float FINAL_SCALE = 0.75f;
constexpr float SHOWCASE_OVERSHOOT = 2.7f;
constexpr float SHOWCASE_MOVE_DURATION = 0.25f;
constexpr float TEXT_FADE_DURATION = 0.3f;
constexpr float SHOWCASE_HOLD_DURATION = 0.55f;
constexpr float SCALE_DOWN_DURATION = 0.2f;

constexpr float COIN_CLAIM_DURATION = 0.75f;
constexpr float COIN_SPAWN_RADIUS = 0.9f;
constexpr float COIN_OVERSHOOT = 1;

}  // namespace

void LevelEndRewardPopup::Open() {
  _view.rectTransform->SetScale(1);
  _view.amountText->SetText(fmt::format("+{}", _properties.coinAmount));
  // Hidden here, so that the popup scales in without its number. ShowAmount fades it in.
  _view.amountText->SetAlpha(0);
}

void LevelEndRewardPopup::AnimateOpening(Action onComplete) {
  PopupOpeningScaleAnimation(*_view.rectTransform).OwnedBy(Phase()).OnComplete(std::move(onComplete));
}

void LevelEndRewardPopup::OnOpeningAnimationComplete() {
  // FlyCoins reads the icon's position through this handle, so it must not be reached without one.
  if (!_properties.shopButtonCoinIconRectTransform) return ClosePopup();
  ShowAmount();
  FlyCoins();
}

void LevelEndRewardPopup::AnimateClosing(Action onComplete) {
  PopupClosingScaleAnimation(*_view.rectTransform).OwnedBy(Phase()).OnComplete(std::move(onComplete));
}

// The number grows for 0.25 s and holds for 0.55 s, so it starts to shrink and fade at 0.8 s and
// is gone at 1 s. Being unscaled, it keeps its pace when the game's time is slowed.
void LevelEndRewardPopup::ShowAmount() {
  Node& amount = _view.amountText->GetNode();
  amount.SetScale(INITIAL_SCALE);
  Sequence(Phase())
      .Append(amount.ScaleTo(1, SHOWCASE_MOVE_DURATION).With(Ease::OUT_BACK, SHOWCASE_OVERSHOOT))
      .Join(_view.amountText->Fade(1, TEXT_FADE_DURATION))
      .Insert(SHOWCASE_MOVE_DURATION + SHOWCASE_HOLD_DURATION, amount.ScaleTo(FINAL_SCALE, SCALE_DOWN_DURATION))
      .Join(_view.amountText->Fade(0, SCALE_DOWN_DURATION))
      .Unscaled();
}

void LevelEndRewardPopup::FlyCoins() {
  // The coins can outlast the popup, so the callback that closes it is bound to the phase.
  Service<CoinClaimAnimationService>().PlayClaimAnimation({
      .rewardAmount = _properties.coinAmount,
      .animatedText = _properties.animatedCoinText,
      .claimCanvasTransform = _properties.claimCanvasTransform,
      .targetAnimatedRectTransform = _properties.shopButtonRectTransform,
      .targetWorldPosition = _properties.shopButtonCoinIconRectTransform->WorldPosition(),
      .initialWorldPosition = _view.rewardHolder->WorldPosition(),
      .movementDuration = COIN_CLAIM_DURATION,
      .spawnRadius = COIN_SPAWN_RADIUS,
      .movementOvershoot = COIN_OVERSHOOT,
      .OnCompleteCallback = Phase().WhileAlive([this] { ClosePopup(); }),
      .useClaimParent = true,
  });
}

}  // namespace loramel
