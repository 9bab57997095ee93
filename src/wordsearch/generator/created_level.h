#pragma once

#include <string>
#include <vector>

#include "wordsearch/generator/grid.h"
#include "wordsearch/generator/placed_word.h"

namespace loramel {

// The shares of a board's words that read against the eye's habit, and its proportions.
struct LevelStats {
  float reverseRatio = 0;
  float diagonalReverseRatio = 0;
  float horizontalReverseRatio = 0;
  float verticalReverseRatio = 0;
  // Rows to columns.
  float boardRatio = 0;
};

// A finished board, as the generator hands it over.
struct CreatedLevel {
  int rowCount = 0;
  int columnCount = 0;
  // Generating again from this seed gives this board.
  int usedSeed = 0;
  int intersectionCount = 0;
  // Those crossings that are the first letter of one of their words.
  int firstLetterIntersectionCount = 0;
  LetterGrid board;
  // In the order in which they were placed: a generated board has its longest word first.
  std::vector<PlacedWord> words;

  int CountWords(bool (*runsSo)(Direction)) const;
  LevelStats CalculateStats() const;
  // The letters of each row, without spaces.
  std::vector<std::string> RowTexts() const;
  bool operator==(const CreatedLevel&) const = default;
};

}  // namespace loramel
