#pragma once

#include "content/pipeline/project.h"

namespace loramel {

// Every section and daily flower that a player can reach has its bundles, its texts and, if it gives one, its avatar.
void CheckBundles(Project& project);

}  // namespace loramel
