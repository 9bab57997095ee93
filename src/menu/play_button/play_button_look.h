#pragma once

#include <string_view>

#include "engine/base/color.h"
#include "payloads/level_types.h"

namespace loramel {

// How the play button announces a kind of level. What is empty is not shown.
struct PlayButtonLook {
  static PlayButtonLook Of(LevelType type, bool isLegendary);

  std::string_view background = "ui/plate_green";
  // Around the letters.
  Color edge = Color::FromRgb(0x27701F);
  // The picture on its corner.
  std::string_view decoration;
  // The kind's name, on a tab that stands up from a border around the button.
  std::string_view tabKey;
  std::string_view textKey = "levelButtonText";
  float maxFontSize = 90;
};

}  // namespace loramel
