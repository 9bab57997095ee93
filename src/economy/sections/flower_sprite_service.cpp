/*
 * Keeps the stage pictures of one section at a time and picks among them by the stage that
 * SectionService reports. Loading a new section first saves the old flower's last picture, which
 * the menu can show until it animates the change.
 */
#include "economy/sections/flower_sprite_service.h"

#include "core/services/service_locator.h"
#include "economy/sections/section_service.h"

namespace loramel {
namespace {

// Legendary flowers do not grow.
int GetLastStage(ProgressMode mode) { return mode == ProgressMode::LEGENDARY ? 0 : FLOWER_STAGE_COUNT - 1; }

}  // namespace

FlowerSpriteService::FlowerSpriteService() : _sections(Service<SectionService>()) {}

void FlowerSpriteService::LoadCurrentSectionSprites(std::vector<SpritePtr> flowerStageSprites, SpritePtr headerSprite) {
  // This must run before the stage pictures are replaced. The previous progress mode applies
  // because the pictures still belong to the outgoing section: index 0 for a legendary flower, 2
  // for a normal one. On a null result the picture saved earlier stays.
  if (auto outgoing = GetStageSprite(GetLastStage(_sections.GetPreviousProgressMode()))) {
    _previousSectionLastStageSprite = std::move(outgoing);
  }
  _flowerStageSprites = std::move(flowerStageSprites);
  _headerSprite = std::move(headerSprite);
}

SpritePtr FlowerSpriteService::GetStageSprite(int stage) const {
  return stage >= 0 && stage < std::ssize(_flowerStageSprites) ? _flowerStageSprites[stage] : nullptr;
}

SpritePtr FlowerSpriteService::GetCurrentStageSprite() const {
  return GetStageSprite(_sections.GetCurrentSectionStage());
}

SpritePtr FlowerSpriteService::GetDisplaySprite() const {
  const int stage = _sections.GetMenuDisplayStage();
  // PREVIOUS_FLOWER is a marker and not an index, so it is tested before the lookup.
  return stage == SectionService::PREVIOUS_FLOWER ? _previousSectionLastStageSprite : GetStageSprite(stage);
}

SpritePtr FlowerSpriteService::GetMenuTutorialDisplaySprite() const {
  return GetStageSprite(GetLastStage(_sections.GetProgressMode()));
}

SpritePtr FlowerSpriteService::GetParticleTexture(bool current) const {
  return _sections.GetSectionSpriteTexture(current);
}

SpritePtr FlowerSpriteService::GetSingleFlowerParticleTexture(bool current) const {
  return _sections.GetSingleFlowerParticleTexture(current);
}

}  // namespace loramel
