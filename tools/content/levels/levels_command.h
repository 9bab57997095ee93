#pragma once

#include "content/pipeline/project.h"

namespace loramel {

// Completes the sources of every language: picks the seeds that are written "?", and composes levels from the themes
// until there are enough. It changes no other line, so a board that players know stays as it is.
// Returns the problems that it found.
std::vector<std::string> CompleteLevels(const ProjectFolders& folders);

}  // namespace loramel
