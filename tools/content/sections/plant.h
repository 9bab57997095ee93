#pragma once

#include <string>

#include "content/drawing/sketchbook.h"

namespace loramel {

enum class Growth { SPROUT, BUDDING, FLOWERING, FULL_BLOOM };

// The sketchbook's flower in its pot, as SVG. The pot is in the same place at every growth (docs/sections.md).
std::string DrawPottedPlant(const Sketchbook& book, Growth growth);

}  // namespace loramel
