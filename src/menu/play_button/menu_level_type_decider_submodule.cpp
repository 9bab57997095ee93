/*
 * Picks the type of the next level from the level data of the current layout, once on construction
 * and again whenever HandleLevelType is called. In the vertical layout a type that parses from the
 * entry goes first, and TypeOf's answer counts only when none does.
 */
#include "menu/play_button/menu_level_type_decider_submodule.h"

#include "core/localization/devad_localization.h"
#include "core/remote/remote_config_manager.h"
#include "platform/ab_switches.h"
#include "wordsearch/levels/json_level_loader.h"
#include "wordsearch/levels/level_data_parser.h"
#include "wordsearch/levels/level_type.h"

namespace loramel {

MenuLevelTypeDeciderSubmodule::MenuLevelTypeDeciderSubmodule()
    : _hardLevelRCActive(Remote(RC::hardlevel_parameters)->Flag("isActive")) {
  HandleLevelType();
}

void MenuLevelTypeDeciderSubmodule::HandleLevelType() {
  if (BoardOrientationABManager::IsVerticalLayout()) {
    const JsonLevelEntry& entry = JsonLevelLoader::GetCurrentLevel();
    _levelType = ParseLevelType(entry.lt).value_or(TypeOf(entry.ToLevelData()));
  } else {
    _levelType = TypeOf(LevelDataParser::GetCurrentLevelData(DevadLocalization::GetLanguageCode()));
  }
}

LevelType MenuLevelTypeDeciderSubmodule::TypeOf(const LevelData& level) const {
  const auto areAllWords = [&](WordType type) {
    return std::ranges::count(level.wordTypeArray, type) == std::ssize(level.wordTypeArray);
  };
  // The order ranks the kinds, and a type set in the data beats the rest. An empty word array
  // passes areAllWords with 0 == 0, so it comes out as BONUS.
  if (level.levelType) return *level.levelType;
  if (areAllWords(WordType::ALL_HIDDEN)) return LevelType::BONUS;
  if (level.HasOppositeWords()) return LevelType::OPPOSITE;
  return _hardLevelRCActive && !areAllWords(WordType::NORMAL) ? LevelType::HARD : LevelType::NORMAL;
}

}  // namespace loramel
