#pragma once

#include <array>

#include "engine/particles/particle_system.h"
#include "engine/render/image.h"

namespace loramel {

// The flash that runs over a score bar as it gains, shared by both duel popups. A new flash restarts from dark.
class VersusBarShineHelper {
 public:
  static constexpr float FLASH_UP_DURATION = 0.15f;
  static constexpr float FLASH_DOWN_DURATION = 1.5f;

  static void Flash(Image& image) { Flash(image, FLASH_UP_DURATION, FLASH_DOWN_DURATION, 1, 0); }
  static void Flash(Image& image, float upDuration, float downDuration, float peakAlpha, float startDelay);
  static void Hide(Image& image);
  // Keeps the colour, and stops a flash that is running.
  static void SetAlpha(Image& image, float alpha);
};

// The two pens that open both duel shows: each strikes out along its own offset and comes back, the blue one a little
// after the red, to the clash of pencils. The shows differ only in how the strokes ease.
class VersusPenStrike {
 public:
  static constexpr float OUT_SECONDS = 0.2f;
  static constexpr float BACK_SECONDS = 0.35f;
  static constexpr float STAGGER = 0.15f;
  static constexpr Vec2 RED_OFFSET{220, 240};
  static constexpr Vec2 BLUE_OFFSET{-220, 240};

  // Every stroke comes back to where the pens stand now.
  void Prepare(const Node& redPen, const Node& bluePen);
  void Play(const Owner& owner, Node& redPen, Node& bluePen, Ease outEase, Ease backEase) const;

 private:
  Vec2 _redRest{0};
  Vec2 _blueRest{0};
};

// The sparks where the player's bar meets the opponent's. They follow the seam while the bars grow.
class VersusSeamParticleHelper {
 public:
  void Play(ParticleSystem& particle, const Node& leftBar, const Node& rightBar);
  void Follow(ParticleSystem& particle, const Node& leftBar, const Node& rightBar);
  void Stop(ParticleSystem& particle);

  // Halfway between the middle of the left bar's right edge and the middle of the right bar's left edge, in the world.
  Vec2 Seam(const Node& leftBar, const Node& rightBar);
  Vec2 EdgeCenter(const Node& bar, bool rightEdge);

 private:
  // Bottom left, top left, top right, bottom right, kept from call to call.
  std::array<Vec2, 4> _corners{};
};

}  // namespace loramel
