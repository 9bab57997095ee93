/*
 * Runs an endless turn on a node, next to separate tweens for its scale and its image's alpha. The
 * turn starts on enabling and dies on disabling with the node's other tweens.
 */
#include "widgets/effects/japan_sun_script.h"

#include "engine/render/image.h"
#include "engine/templates/view.h"

namespace loramel {

JapanSunScript::JapanSunScript(Node& node, JapanSunSettings settings)
    : Component(node), _image(View(node).Bind("")), _settings(settings) {}

void JapanSunScript::SetFade(float alpha) { _image->SetAlpha(alpha); }

Tween JapanSunScript::FadeImage(float alpha, float duration) {
  _image->KillTweens();
  return _image->Fade(alpha, duration);
}

Tween JapanSunScript::ScaleImage(float scale, float duration, Ease ease) {
  // Stops just the earlier scaling, since killing all of the node's tweens would end the turn too.
  _scaleTween.Kill();
  _scaleTween = GetNode().ScaleTo(scale, duration).With(ease);
  return _scaleTween;
}

void JapanSunScript::KillAnimations() {
  CompleteTweens(*_image);
  // Completing puts the scale at its end value, so the zero has to be set afterwards.
  _scaleTween.Complete();
  SetScale(0);
  SetEnabled(false);
}

void JapanSunScript::OnEnable() {
  if (!_settings.turnsWhenShown) return;
  const float turn = _settings.rotateDirection == RotateDirection::CLOCKWISE ? -360 : 360;
  GetNode().RotateBy(turn, _settings.rotateDuration).With(Ease::LINEAR).Loops(FOREVER);
}

}  // namespace loramel
