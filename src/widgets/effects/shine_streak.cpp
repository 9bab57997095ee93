/*
 * Moves a highlight over an image by tweening one material value from 0 to 1, where 0 is also the
 * resting place.
 */
#include "widgets/effects/shine_streak.h"

#include "engine/render/image.h"
#include "engine/templates/view.h"

namespace loramel {

ShineStreak::ShineStreak(Node& imageNode, float strength) : _image(View(imageNode).Bind("")) {
  _image->SetMaterial(&Material::shine, strength);
  Rest();
}

Tween ShineStreak::Sweep(float seconds, Ease ease) const {
  const auto place = [&image = *_image](float position) {
    // The final step, at 1, writes 0 instead, so a finished sweep leaves the same state as Rest.
    image.SetMaterial(&Material::shinePosition, position < 1 ? position : 0);
  };
  return TweenValue(*_image, 0.0f, 1.0f, seconds, place).With(ease);
}

void ShineStreak::Rest() const { _image->SetMaterial(&Material::shinePosition, 0); }

}  // namespace loramel
