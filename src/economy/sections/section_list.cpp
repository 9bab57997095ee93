/*
 * Reads section lists and converts a count of completed levels into a section, its progress and
 * its flower's stage. Only PlaceInSection changes a section, so call it before
 * CalculateFlowerStage, which works from the stored progress.
 */
#include "economy/sections/section_list.h"

#include <algorithm>
#include <cmath>

#include "core/remote/json_object.h"

namespace loramel {
namespace {

// Keeps the sum of a list's levels far from overflowing.
constexpr int LONGEST_SECTION = 1'000'000;

}  // namespace

SectionList ParseSectionList(const JsonObject& value, int firstIndex) {
  SectionList sections;
  for (const JsonObjectPtr& element : value.ArrayValue()) {
    sections.push_back(std::make_shared<SectionData>(SectionData{
        .sectionIndex = firstIndex++,
        .sectionLevelCount = element->Int("l", 1, LONGEST_SECTION),
        .sectionId = element->String("s"),
    }));
  }
  return sections;
}

int CountLevels(const SectionList& sections) {
  int count = 0;
  for (const SectionDataPtr& section : sections) count += section->sectionLevelCount;
  return count;
}

// With sections of 10 and 20 levels, 10 completed levels fall into the second section at progress
// 0, and 30 give null. Sections that are passed over keep their old progress.
SectionDataPtr PlaceInSection(const SectionList& sections, int completedLevels) {
  for (const SectionDataPtr& section : sections) {
    if (completedLevels < section->sectionLevelCount) {
      section->currentSectionProgress = completedLevels;
      return section;
    }
    completedLevels -= section->sectionLevelCount;
  }
  return nullptr;
}

int CalculateFlowerStage(const SectionData& section) {
  // Single precision decides on which level some flowers grow.
  const float levelsPerStage = static_cast<float>(section.sectionLevelCount) / FLOWER_STAGE_COUNT;
  const float remaining = static_cast<float>(section.sectionLevelCount - section.currentSectionProgress);
  // For 10 levels a stage spans about 3.33. At progress 4 the remaining 6 make 1.8 stages, and 3 -
  // 1.8 floors to stage 1. A finished section would give 3, which the clamp lowers to 2.
  return std::clamp(static_cast<int>(std::floor(FLOWER_STAGE_COUNT - remaining / levelsPerStage)), 0,
                    FLOWER_STAGE_COUNT - 1);
}

}  // namespace loramel
