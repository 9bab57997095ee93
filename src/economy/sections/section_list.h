#pragma once

#include "economy/sections/section_data.h"

namespace loramel {

class JsonObject;

// Reads a remote array of {"s": id, "l": level count}. The sections are numbered from `firstIndex`.
SectionList ParseSectionList(const JsonObject& value, int firstIndex);

int CountLevels(const SectionList& sections);

// The section that a player is in after completing so many of the list's levels, with its progress brought up to
// date. Null past the list.
SectionDataPtr PlaceInSection(const SectionList& sections, int completedLevels);

// The stage that the section's progress has grown its flower to.
int CalculateFlowerStage(const SectionData& section);

}  // namespace loramel
