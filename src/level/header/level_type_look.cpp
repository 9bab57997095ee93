/*
 * Maps each type of level to the sprites, edge colour and text keys of its header. Four special
 * types share one plate and differ only in icon and texts, while types without a look of their own
 * get the plain plate.
 */
#include "level/header/level_type_look.h"

#include "engine/render/image.h"

namespace loramel {
namespace {

LevelTypeLook Special(std::string_view icon, std::string_view titleKey, std::string_view infoKey) {
  return {"level/theme_plate_special", Color::FromRgb(0x214A99), "ui/round_blue", icon, titleKey, infoKey};
}

}  // namespace

LevelTypeLook LookOf(LevelType type) {
  switch (type) {
    case LevelType::NORMAL:
    // Leaves the switch for the plain look at the end, which a type without a case would get too.
    case LevelType::HARD: break;
    case LevelType::OPPOSITE:
      return {"level/theme_plate_opposite", Color::FromRgb(0x962A36), "ui/round_red", "",
              "twisterLevelHeaderText",     "twisterLevelInfoText"};
    case LevelType::BONUS:
      return {"level/theme_plate_bonus", Color::FromRgb(0x9C5A08), "ui/round_gold",
              "icons/coin_pile_2",       "bonusLevelTitleText",    "bonusLevelInfoText"};
    case LevelType::WINDY: return Special("level/type_breeze", "breezeLevelTitleText", "breezeLevelInfoText");
    case LevelType::HINT_ATTACK:
      return Special("level/type_spotlight", "spotlightLevelTitleText", "spotlightLevelInfoText");
    case LevelType::WORDLE:
      return Special("level/type_letter_hunt", "letterHuntLevelTitleText", "letterHuntLevelInfoText");
    case LevelType::KEY_WORD: return Special("level/type_firework", "fireworkLevelTitleText", "fireworkLevelInfoText");
  }
  return {"level/theme_plate", Color::FromRgb(0x3F2985)};
}

void ShowLevelTypeIcon(Image& image, LevelType type) {
  const std::string_view icon = LookOf(type).icon;
  image.GetNode().SetActive(!icon.empty());
  // With no icon the hidden image keeps its earlier sprite, so the node has to stay inactive.
  if (!icon.empty()) image.SetSprite(icon);
}

}  // namespace loramel
