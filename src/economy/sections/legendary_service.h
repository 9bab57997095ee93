#pragma once

#include <string>
#include <vector>

#include "economy/sections/section_data.h"
#include "engine/base/owner.h"
#include "engine/render/sprite.h"
#include "payloads/scenery.h"

namespace loramel {

// The sections of legendary mode, which follows the last normal section and runs on a level counter of its own.
// Each listed section earns an avatar; after them come endless long sections that earn nothing.
// SectionService decides when the player is in this mode.
class LegendaryService : public Owner {
 public:
  void ParseLegendarySectionData(int normalSectionCount);

  int GetLegendaryPlayerLevel() const;
  SectionDataPtr CalculateLegendarySectionData() const;
  int GetLegendaryCompletedCount() const;

  // The id of a listed section; the first legendary flower's past the list.
  std::string GetSectionId(int index) const;
  std::string GetNextLegendarySectionName() const { return GetSectionId(GetLegendaryCompletedCount() + 1); }

  // Does nothing for a section that is not a listed legendary one, or whose avatar the player has.
  void ClaimLegendarySectionAvatar(const SectionData& completed);

  // Loads the background that all legendary sections share. With `forceLoad` it is shown when it arrives.
  void LegendarySectionBgControl(bool forceLoad);
  // Null until it has been loaded.
  const SpritePtr& GetLegendaryBgSprite() const { return _legendaryBgSprite; }
  const SceneryPictures& GetLegendaryScenery() const { return _legendaryScenery; }

 private:
  SectionList _sections;
  // One for each section.
  std::vector<std::string> _avatarIds;
  std::string _parsedText;
  int _firstIndex = 0;
  SpritePtr _legendaryBgSprite;
  SceneryPictures _legendaryScenery;
};

}  // namespace loramel
