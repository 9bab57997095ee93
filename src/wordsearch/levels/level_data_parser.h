#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/prefs/player_pref_keys.h"
#include "wordsearch/levels/level_data.h"

namespace loramel {

// The level order of a language, and the player's place in it.
//
// The lists are built on first use, and again when the language or its remote parameters have changed; that ends the
// life of any list handed out earlier. Parameters that cannot be read are reported and leave the language's lists as
// they are. If it has none yet, the shipped parameters serve. So a list is never empty.
class LevelDataParser {
 public:
  // The opening levels, which a player who has run out of levels never meets again.
  static constexpr int NON_LOOP_LEVEL_COUNT = 19;

  // Past the last level, it is the same levels in another order.
  static const std::vector<LevelData>& GetLevels(std::string_view languageCode);
  static LevelData GetCurrentLevelData(std::string_view languageCode);
  static const std::vector<DailyLevelData>& GetDailyLevels(std::string_view languageCode);

  // The current level's place in `GetLevels`.
  static int GetLevelIndex();
  // Its place among the square levels.
  static int GetLocalLevelIndex(int totalLevelCount);
  // Whether the player is past the last level. False before any list has been built.
  static bool IsCurrentLevelLoop();
  static bool IsCurrentLocalLevelLoop(int totalLevelCount);

  // The setting that holds the number of a type's first level. Only the types that level data names have one.
  static std::optional<PlayerPrefKeys> GetLevelTypeFirstLevelPrefKey(LevelType levelType);

  // The level designers' copies, which the game's own lists have no part in. Both throw when theirs is missing.
  static std::vector<LevelData> GetGeneratorLevels(std::string_view languageCode);
  static std::vector<DailyLevelData> GetGeneratorDailyLevels(std::string_view languageCode);
};

}  // namespace loramel
