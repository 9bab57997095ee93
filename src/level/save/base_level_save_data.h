#pragma once

#include <optional>
#include <string>
#include <vector>

#include "level/board/saved_words.h"
#include "payloads/game_modes.h"

namespace loramel {

struct Level;

// All that the player has done in an unfinished level. There is one stored for levels and one for the daily puzzle.
struct BaseLevelSaveData {
  // Nothing when there is none, or when it cannot be read, which is reported.
  static std::optional<BaseLevelSaveData> Load(GameMode mode);
  static void Delete(GameMode mode);
  void Save(GameMode mode) const;

  // Whether it was made for a board with this seed and these words.
  bool BelongsTo(const Level& level) const;
  // Whether all that it holds could have happened on that board.
  bool FitsOn(const Level& level) const;

  // These two tell which level it is.
  std::vector<std::string> words;
  int seed = 0;

  // Each in the order in which it happened.
  std::vector<FoundWordSaveData> foundWordsBoardDataList;
  // Of words that are still to be found.
  std::vector<HintedLetterSaveData> hintedLetterSaveDataList;
  std::vector<std::string> extraWordSaveDataList;
  // Removed by the second hint or blown away.
  std::vector<std::string> disabledLetterIndexList;
  std::vector<HintAttackLetterSaveData> hintAttackLetterSaveDataList;
};

}  // namespace loramel
