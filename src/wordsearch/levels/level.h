#pragma once

#include <memory>
#include <string>
#include <vector>

#include "wordsearch/generator/grid.h"
#include "wordsearch/levels/level_type.h"
#include "wordsearch/levels/word.h"

namespace loramel {

enum class LevelEvent;

// A level or a daily part, ready to be played. Copies share their words.
struct Level {
  // The player's level number; 0 in a designer's preview.
  int level = 0;
  // For a daily part, the puzzle's number and the part's, joined by a comma.
  std::string dailyLevelId;
  std::string levelTheme;
  std::string dailyQuoteString;
  std::vector<std::shared_ptr<Word>> words;
  LetterGrid boardData;
  int seed = 0;
  int dailyWordSearchStartIndex = 0;
  // The features and tutorials that open on this level.
  std::vector<LevelEvent> levelEvents;
  LevelType levelType = LevelType::NORMAL;
};

}  // namespace loramel
