#pragma once

#include "engine/base/color.h"
#include "engine/scene/node.h"

namespace loramel {

class Painter;

// A component that draws, tinted by its colour. A node has at most one.
class Graphic : public Component {
 public:
  using Component::Component;

  // Paints in the node's own space; the painter already carries the transform, the group alpha and the masks.
  virtual void Draw(Painter& painter) = 0;

  Color GetColor() const { return _color; }
  void SetColor(Color color);
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

  Tween Fade(float alpha, float seconds);
  Tween ColorTo(Color color, float seconds);
  void KillTweens() { loramel::KillTweens(*this); }

 private:
  Color _color = Color::WHITE;
};

}  // namespace loramel
