#pragma once

#include "content/pipeline/project.h"

// Each returns the problems that it found, as "file:line: message".
namespace loramel {

// Brings the resources up to date, and then checks them, so that a build never passes content that the check refuses.
// It builds beside `folders.resources` and moves what it made there only once the check has passed.
std::vector<std::string> BuildContent(const ProjectFolders& folders);

// Expects the resources to be up to date.
std::vector<std::string> CheckContent(const ProjectFolders& folders);

}  // namespace loramel
