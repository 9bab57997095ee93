#pragma once

#include "wordsearch/generator/board.h"

namespace loramel {

// A board of a fixed size whose words are put where the level data says. Only its fill is generated.
class PrebuiltBoard final : public Board {
 public:
  PrebuiltBoard(int seed, int rowCount, int columnCount, float firstLetterRatio)
      : Board(seed, rowCount, columnCount, firstLetterRatio) {
    Expand(Direction::S, rowCount - 1);
    Expand(Direction::E, columnCount - 1);
  }

  // Throws when the word runs off the board.
  void PlaceWordAtPosition(std::string word, int startRow, int startColumn, Direction direction) {
    PlaceWord(CandidateWord(std::move(word)), {startRow, startColumn, direction});
  }
};

}  // namespace loramel
