#pragma once

#include "engine/scene/node.h"

namespace loramel {

class Image;

enum class RotateDirection { CLOCKWISE, COUNTER_CLOCKWISE };

struct JapanSunSettings {
  bool turnsWhenShown = true;
  RotateDirection rotateDirection = RotateDirection::COUNTER_CLOCKWISE;
  // Of a whole turn.
  float rotateDuration = 10;
};

// Turns its node's image, such as the rays behind a prize, for as long as it is shown.
class JapanSunScript final : public Component {
 public:
  explicit JapanSunScript(Node& node, JapanSunSettings settings = {});

  void SetScale(float scale) { GetNode().SetScale(scale); }
  void SetFade(float alpha);
  Tween FadeImage(float alpha, float duration);
  Tween ScaleImage(float scale, float duration, Ease ease);
  // Leaves it still and shrunk to nothing, until it is enabled and scaled again.
  void KillAnimations();

 private:
  void OnEnable() override;
  void OnDisable() override { GetNode().KillTweens(); }

  Handle<Image> _image;
  JapanSunSettings _settings;
  Tween _scaleTween;
};

}  // namespace loramel
