#pragma once

#include "content/pipeline/project.h"

namespace loramel {

// Every theme, level and daily part must keep the rules of `LevelFaults`, which `levels` goes by too, and its seeds
// must give the boards that the level curve plans and spell nothing rude. All their words must be in the built fonts.
void CheckLevels(Project& project);

}  // namespace loramel
