#pragma once

#include "content/pipeline/build.h"

namespace loramel {

// From content/sections/: every bundle, the remote values that list the sections, and the two tables of flower texts.
void BuildSections(Build& build);

}  // namespace loramel
