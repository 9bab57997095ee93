#pragma once

#include "content/pipeline/build.h"

namespace loramel {

// Makes sound/<name>.ogg of each entry in content/sound/effects.yaml and music.yaml.
void BuildSounds(Build& build);

}  // namespace loramel
