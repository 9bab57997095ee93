#pragma once

#include "engine/scene/node.h"

namespace loramel {

class Image;

// Lets its node's image, an overlay of light that is unseen at rest, swell and ebb.
class GlowAnimationController final : public Component {
 public:
  explicit GlowAnimationController(Node& node, float maxIntensity = 0.3f);

  // `duration` is that of one rise; each of the `repeatTime` swells takes twice as long.
  Tween GlowAnim(float delay, float duration, int repeatTime);
  // Puts the light out. Stopping the tween is up to whoever asked for it.
  void KillGlowAnimation();

 private:
  Handle<Image> _glowImage;
  float _maxIntensity;
};

}  // namespace loramel
