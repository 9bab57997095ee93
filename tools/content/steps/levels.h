#pragma once

#include "content/pipeline/build.h"

namespace loramel {

// content/levels/<code>/ becomes that language's two word lists, its two remote defaults and the level designers'
// copies of those.
void BuildLevels(Build& build);

// The levels with fixed places for the vertical layout, from English. It reads the built dictionary, so as to name a
// word that is not in it before its board is made.
void BuildSquareLevels(Build& build);

}  // namespace loramel
