#pragma once

#include "content/pipeline/project.h"

namespace loramel {

// Makes every template once, as the game makes it, so that a key that nothing reads, a value of the wrong shape or a
// node that "set" does not find is named with its file and line before a player meets it. Expects the resources to be
// up to date, and runs on the calling thread: the engine that it makes stands in for the game's.
void CheckTemplates(Project& project);

}  // namespace loramel
