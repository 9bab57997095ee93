#pragma once

#include "wordsearch/levels/json_level.h"

namespace loramel {

// The levels of the vertical layout, read on first use. Every function throws when they are missing.
class JsonLevelLoader {
 public:
  static constexpr std::string_view RESOURCE = "Levels/SquareLevels";

  static int GetLevelCount();
  static const JsonLevelEntry& GetCurrentLevel();
  static LevelData GetCurrentLevelData() { return GetCurrentLevel().ToLevelData(); }
};

}  // namespace loramel
