#pragma once

#include "content/pipeline/build.h"

namespace loramel {

// Each content/remote/<key>.json (minified) or <key>.txt (trimmed) becomes the shipped default of that remote key.
void BuildRemoteDefaults(Build& build);

}  // namespace loramel
