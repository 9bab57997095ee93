#pragma once

#include "engine/render/image.h"

namespace loramel {

// Lights a flower's picture up: step by step as orbs land in it, or in slow breaths while it is on show.
class FlowerGlowControlScript : public Owner {
 public:
  explicit FlowerGlowControlScript(Image& image) : _image(image) {}

  // How many steps make the full glow.
  void SetParticleCount(int count);
  void IncrementGlowAmount();
  // Lets the glow ebb away, also that of a sequence.
  void ResetGlow();

  // For a flower that has just been won.
  void StartGlowSequence();
  void StopGlowSequence() { ResetGlow(); }

  // For a flower of the collection.
  void StartLoopGlowSequence();
  void StopLoopGlowSequence();

 private:
  Tween GlowTo(float glow, float seconds) const { return _image->MaterialTo(&Material::glow, glow, seconds); }
  Sequence Breath(float peak) const;
  void Play(const Tween& motion);

  Handle<Image> _image;
  float _glowAmount = 0;
  Tween _motion;
};

}  // namespace loramel
