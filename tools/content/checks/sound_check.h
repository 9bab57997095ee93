#pragma once

#include "content/pipeline/project.h"

namespace loramel {

// Every effect and theme that the game plays has been made.
void CheckSounds(Project& project);

}  // namespace loramel
