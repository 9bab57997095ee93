#pragma once

#include <string_view>

#include "engine/base/color.h"
#include "payloads/level_types.h"

namespace loramel {

// How the header sets one kind of level apart. The pictures are given by name; an empty one is not shown.
struct LevelTypeLook {
  std::string_view plate;
  // Around the letters on the plate.
  Color edge;
  std::string_view infoButton;
  std::string_view icon;
  // The text that explains the kind.
  std::string_view infoKey;
};

LevelTypeLook LookOf(LevelType type);

}  // namespace loramel
