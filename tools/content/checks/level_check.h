#pragma once

#include "content/pipeline/project.h"

namespace loramel {

// Every level and daily part must generate from its seed and spell nothing rude, and all words must be in their
// language's dictionary and its fonts. No two levels may have the same words, nor a theme come again too soon.
void CheckLevels(Project& project);

}  // namespace loramel
