#pragma once

#include <string>
#include <string_view>

#include "wordsearch/generator/created_level.h"

namespace loramel {

// A board in figures and plain text, for comparing seeds away from the game.
struct BoardSummary {
  static constexpr std::string_view TSV_HEADER =
      "Seed\tRow\tColumn\tRatio\tIntersection\tDiagonal\tStraight\tDiaStrRatio\tWordCount\tEmptyRatio\tArea";

  int rowCount = 0;
  int columnCount = 0;
  int wordCount = 0;
  // The cells that no word crosses, in percent.
  float emptyRatio = 0;
  int intersectionCount = 0;
  int diagonalCount = 0;
  int straightCount = 0;
  // The words' letters among dots, crossings in lower case, with the rows and columns numbered.
  std::string board;
  std::string words;
  int seed = 0;

  std::string Log() const;
  // One line under TSV_HEADER.
  std::string TSVLog() const;
};

BoardSummary AnalyzeBoard(const CreatedLevel& level, std::string_view languageCode);

}  // namespace loramel
