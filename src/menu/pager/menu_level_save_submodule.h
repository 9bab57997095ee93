#pragma once

#include <string>
#include <vector>

#include "core/modules/submodule.h"
#include "level/board/saved_words.h"
#include "payloads/game_modes.h"

namespace loramel {

// Lets a page show what the player has already found in an unfinished level.
class MenuLevelSaveSubmodule final : public Submodule {
 public:
  // Nothing unless the saved level has that seed, and its words begin with those.
  std::vector<FoundWordSaveData> LoadSavedData(int seed, const std::vector<std::string>& words, GameMode mode) const;
};

}  // namespace loramel
