/*
 * Plays the jar button's reactions with particles and with tweens on the fill image and the
 * holder. A new fill kills the one under way and goes on from where it stands. The holder's
 * effects complete the earlier one first, so that each starts from its resting scale and position.
 */
#include "level/header/extra_words_button_script.h"

namespace loramel {
namespace {

constexpr float FILL_SECONDS = 0.3f;
constexpr float LOOKS_FULL_ABOVE = 0.99f;
constexpr float APPEAR_SECONDS = 0.25f;
constexpr float HIT_PUNCH = 0.15f;
constexpr float HIT_SECONDS = 0.3f;
constexpr Vec2 FULL_SHAKE{10, 0};
constexpr float FULL_SHAKE_SECONDS = 0.5f;

}  // namespace

void ExtraWordsButtonScript::SetFlowerImageState(bool isOn) {
  _view.flowerImage->SetActive(isOn);
  _view.flowerEmptyImage->SetActive(!isOn);
}

void ExtraWordsButtonScript::FillProgressBar(float fillAmount) {
  _view.fillImage->KillTweens();
  _view.fillImage->FillTo(fillAmount, FILL_SECONDS).OnComplete([this, fillAmount] {
    // Lights the flower once the bar has arrived: a fill to 1 does so, while one to 0.95 leaves
    // the flower as it was.
    if (fillAmount > LOOKS_FULL_ABOVE) SetFlowerImageState(true);
  });
}

void ExtraWordsButtonScript::FillProgressBarInstant(float fillAmount) {
  _view.fillImage->KillTweens();
  _view.fillImage->SetFill(fillAmount);
}

void ExtraWordsButtonScript::ExtraWordButtonAppearAnimation() {
  _view.holder->CompleteTweens();
  // Shrunk before it is activated, or the button could show at full size before it grows.
  _view.holder->SetScale(0);
  GetNode().SetActive(true);
  _view.creationParticleSystem->Play();
  _view.holder->ScaleTo(1, APPEAR_SECONDS).With(Ease::OUT_BACK);
}

void ExtraWordsButtonScript::ExtraWordHitAnimation() {
  _view.holder->CompleteTweens();
  _view.holder->PunchScale(HIT_PUNCH, HIT_SECONDS, /*vibrato=*/1);
  _view.foundParticleSystem->Play();
}

void ExtraWordsButtonScript::ExtraWordFoundAgainAnimation() { _view.alreadyFoundParticleSystem->Play(); }

void ExtraWordsButtonScript::ExtraWordFullAnimation() {
  ExtraWordFoundAgainAnimation();
  _view.holder->CompleteTweens();
  _view.holder->ShakePosition(FULL_SHAKE, FULL_SHAKE_SECONDS, /*vibrato=*/10, /*randomness=*/0, /*fadeOut=*/false);
}

}  // namespace loramel
