#pragma once

#include "content/pipeline/build.h"

// The resources that reach the game unchanged.
namespace loramel {

// From their packages to fonts/<file name>.
void BuildFonts(Build& build);

// content/templates/<path>.yaml to templates/<path>.yaml.
void BuildTemplates(Build& build);

// content/resources/<path>.<any extension> to <path>.
void BuildPlainResources(Build& build);

}  // namespace loramel
