#pragma once

#include <functional>
#include <string>
#include <vector>

#include "level/board/saved_words.h"
#include "wordsearch/levels/level_data.h"

namespace loramel {

// What the calendar page shows of a puzzle.
struct DailyPageQuote {
  using FoundWordsOf = std::function<std::vector<FoundWordSaveData>(const LevelData& part)>;

  // Today's puzzle if it is done, and otherwise the one that is due.
  static DailyPageQuote Current(const FoundWordsOf& foundWordsOf);
  // Every word of the solved parts, and those that have been found of the next. The rest are underscores.
  static DailyPageQuote Of(const DailyLevelData& puzzle, int solvedParts, const FoundWordsOf& foundWordsOf);

  std::string author;
  // With markup.
  std::string text;
};

}  // namespace loramel
