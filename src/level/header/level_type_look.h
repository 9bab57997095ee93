#pragma once

#include <string_view>

#include "engine/base/color.h"
#include "payloads/level_types.h"

namespace loramel {

class Image;

// How the header sets one kind of level apart. The pictures are given by name; an empty one is not shown.
struct LevelTypeLook {
  std::string_view plate;
  // Around the letters on the plate.
  Color edge;
  std::string_view infoButton;
  std::string_view icon;
  // The texts that name and explain the kind.
  std::string_view titleKey;
  std::string_view infoKey;
};

LevelTypeLook LookOf(LevelType type);
// Hides the image for a kind without an icon.
void ShowLevelTypeIcon(Image& image, LevelType type);

}  // namespace loramel
