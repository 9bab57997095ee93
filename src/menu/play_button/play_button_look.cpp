/*
 * Maps a level type to the play button's plate, letter edge, picture and text keys. Being
 * legendary is tested first and hides the type: a legendary hard level gets the gold plate and the
 * crown, with no tab.
 */
#include "menu/play_button/play_button_look.h"

#include "level/header/level_type_look.h"

namespace loramel {

PlayButtonLook PlayButtonLook::Of(LevelType type, bool isLegendary) {
  const Color goldEdge = Color::FromRgb(0x9C5A08);
  if (isLegendary) return {"ui/plate_gold", goldEdge, "emoji:👑", "", "legendaryLevelText"};

  const std::string_view icon = LookOf(type).icon;
  switch (type) {
    case LevelType::NORMAL: break;
    case LevelType::HARD: return {"ui/plate_plum", Color::FromRgb(0x3F2985), "emoji:🌵", "", "hardLevelText", 80};
    case LevelType::BONUS: return {"ui/plate_gold", goldEdge, icon};
    case LevelType::OPPOSITE: return {"ui/plate_red", Color::FromRgb(0x962A36), "", "twisterLevelPlayButtonLabelText"};
    // Fields not named here keep their defaults, so these kinds stay on the green plate with its
    // edge.
    case LevelType::WINDY: return {.decoration = icon, .tabKey = "breezeLevelPlayButtonLabelText"};
    case LevelType::HINT_ATTACK: return {.decoration = icon, .tabKey = "spotlightLevelPlayButtonLabelText"};
    case LevelType::WORDLE: return {.decoration = icon, .tabKey = "letterHuntLevelPlayButtonLabelText"};
    case LevelType::KEY_WORD: return {.decoration = icon, .tabKey = "fireworkLevelPlayButtonLabelText"};
  }
  return {};
}

}  // namespace loramel
