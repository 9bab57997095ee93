/*
 * Changes a graphic's colour; both tweens write through SetColor, so a value equal to the current
 * one marks nothing dirty.
 */
#include "engine/scene/graphic.h"

namespace loramel {

void Graphic::SetColor(Color color) {
  if (color != std::exchange(_color, color)) MarkDirty();
}

Tween Graphic::Fade(float alpha, float seconds) {
  return TweenProperty(
      *this, [this] { return Alpha(); }, [this](float value) { SetAlpha(value); }, alpha, seconds);
}

Tween Graphic::ColorTo(Color color, float seconds) {
  return TweenProperty(
      *this, [this] { return _color; }, [this](Color value) { SetColor(value); }, color, seconds);
}

}  // namespace loramel
