#pragma once

#include <vector>

#include "engine/render/sprite.h"

namespace loramel {

class SectionService;

// The pictures of the current section's flower, and the last picture of the flower before it.
// A picture that has not been loaded, or that the section does not have, is null.
class FlowerSpriteService {
 public:
  FlowerSpriteService();

  void LoadCurrentSectionSprites(std::vector<SpritePtr> flowerStageSprites, SpritePtr headerSprite);

  SpritePtr GetStageSprite(int stage) const;
  SpritePtr GetCurrentStageSprite() const;
  // The flower as the menu shows it before it animates what the last level has changed.
  SpritePtr GetDisplaySprite() const;
  SpritePtr GetMenuPreTutorialDisplaySprite() const { return GetStageSprite(0); }
  // The fully grown flower.
  SpritePtr GetMenuTutorialDisplaySprite() const;
  SpritePtr GetTutorialEndStageSprite() const { return GetMenuTutorialDisplaySprite(); }
  SpritePtr GetHeaderSprite() const { return _headerSprite; }

  // A petal and a blossom, of the current section or of the one just completed.
  SpritePtr GetParticleTexture(bool current) const;
  SpritePtr GetSingleFlowerParticleTexture(bool current) const;

 private:
  const SectionService& _sections;
  std::vector<SpritePtr> _flowerStageSprites;
  SpritePtr _headerSprite;
  SpritePtr _previousSectionLastStageSprite;
};

}  // namespace loramel
