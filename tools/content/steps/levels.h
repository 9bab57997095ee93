#pragma once

#include "content/pipeline/build.h"

namespace loramel {

// content/levels/<code>/ becomes that language's two word lists, its two remote defaults and the level designers'
// copies of those. English also gives the square levels.
void BuildLevels(Build& build);

}  // namespace loramel
