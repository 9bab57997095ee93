#pragma once

#include <memory>
#include <string>
#include <vector>

namespace loramel {

// A run of levels that grows one flower.
struct SectionData {
  // From 0. Legendary sections go on counting after the normal ones.
  int sectionIndex = 0;
  // The flower's stage as last shown, 0 to 2.
  int currentStage = 0;
  int sectionLevelCount = 0;
  // Levels of this section that are completed.
  int currentSectionProgress = 0;
  // Names the section's bundle and its flower's texts.
  std::string sectionId;
};

using SectionDataPtr = std::shared_ptr<SectionData>;
using SectionList = std::vector<SectionDataPtr>;

struct SectionProgressData {
  int passedLevelCount = 0;
  int totalLevelCount = 0;

  bool operator==(const SectionProgressData&) const = default;
};

constexpr int FLOWER_STAGE_COUNT = 3;

}  // namespace loramel
