#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/prefs/player_pref_keys.h"
#include "core/random/shuffles.h"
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

  // The order in which a player who has passed the last level meets the levels again, from the first that loops on.
  // They come in runs of five, which keeps the rhythm of hard and easy ones, and the runs are shuffled the same way on
  // every device. The content tools go by it too, so that no theme comes back soon there.
  template <class Level>
  static std::vector<Level> LoopOrder(std::vector<Level> levels) {
    return ShuffleChunksWithPrefixLocked(std::move(levels), LOOP_CHUNK_SIZE, NON_LOOP_LEVEL_COUNT, LOOP_SEED);
  }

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

 private:
  static constexpr int LOOP_CHUNK_SIZE = 5;
  static constexpr int LOOP_SEED = 0;
};

}  // namespace loramel
