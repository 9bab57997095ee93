#include "level/header/level_type_look.h"

namespace loramel {
namespace {

LevelTypeLook Special(std::string_view icon, std::string_view infoKey) {
  return {"level/theme_plate_special", Color::FromRgb(0x214A99), "ui/round_blue", icon, infoKey};
}

}  // namespace

LevelTypeLook LookOf(LevelType type) {
  switch (type) {
    case LevelType::NORMAL:
    case LevelType::HARD: break;
    case LevelType::OPPOSITE:
      return {"level/theme_plate_opposite", Color::FromRgb(0x962A36), "ui/round_red", "", "twisterLevelInfoText"};
    case LevelType::BONUS:
      return {"level/theme_plate_bonus", Color::FromRgb(0x9C5A08), "ui/round_gold", "icons/coin_pile_2",
              "bonusLevelInfoText"};
    case LevelType::WINDY: return Special("emoji:🍃", "breezeLevelInfoText");
    case LevelType::HINT_ATTACK: return Special("emoji:🔦", "spotlightLevelInfoText");
    case LevelType::WORDLE: return Special("emoji:🔍", "letterHuntLevelInfoText");
    case LevelType::KEY_WORD: return Special("emoji:🧨", "fireworkLevelInfoText");
  }
  return {"level/theme_plate", Color::FromRgb(0x3F2985)};
}

}  // namespace loramel
