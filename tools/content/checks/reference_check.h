#pragma once

#include "content/pipeline/project.h"

namespace loramel {

// Every picture, text and template that a template names, or that the code names with a literal, exists.
void CheckReferences(Project& project);

}  // namespace loramel
