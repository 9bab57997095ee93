/*
 * Loads the saved level of a mode and returns its found words if it is the level asked for.
 */
#include "menu/pager/menu_level_save_submodule.h"

#include "level/save/base_level_save_data.h"

namespace loramel {

std::vector<FoundWordSaveData> MenuLevelSaveSubmodule::LoadSavedData(int seed, const std::vector<std::string>& words,
                                                                     GameMode mode) const {
  const std::optional<BaseLevelSaveData> saved = BaseLevelSaveData::Load(mode);
  if (!saved || saved->seed != seed || saved->words.empty()) return {};
  // The saved list may be longer: A, B matches a saved A, B, C, but not the reverse.
  if (std::ranges::mismatch(words, saved->words).in1 != words.end()) return {};
  return saved->foundWordsBoardDataList;
}

}  // namespace loramel
