#pragma once

#include "content/drawing/sketchbook.h"
#include "content/sections/packing.h"

namespace loramel {

// What goes into each kind of bundle, drawn from the section's sketchbook. docs/sections.md lists the files.
BundleFiles DrawSectionBundle(const Sketchbook& book, const std::string& sectionId);
// A legendary flower has a single stage: it is in full bloom from its first level.
BundleFiles DrawLegendaryBundle(const Sketchbook& book, const std::string& sectionId);
BundleFiles DrawSmallBundle(const Sketchbook& book, const std::string& sectionId);
BundleFiles DrawDailyBundle(const Sketchbook& book, const std::string& flowerId);

}  // namespace loramel
