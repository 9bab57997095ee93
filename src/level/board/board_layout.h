#pragma once

#include "engine/base/math.h"

namespace loramel {

// Where the word list stands: beside the board, above it, or above it as the daily quote.
enum class BoardLayoutKind { HORIZONTAL, VERTICAL, DAILY };

// The measurements of a board of so many rows and columns.
class BoardLayout {
 public:
  BoardLayout(BoardLayoutKind kind, int rowCount, int columnCount);

  // Between two cells.
  float Spacing() const;
  // Kept free on each side of the letter holder.
  Vec2 Offset() const;

  // As tall as square cells would make it, within a cap, and less whatever the screen is short of.
  float BoardHeight(float holderWidth, float safeAreaHeight) const;
  // What the screen keeps for the things that stand with the board.
  float ExtraHeight() const;

  float GetLetterSize(Vec2 holderSize) const;
  // From the middle of the grid.
  Vec2 LetterPosition(int row, int column, float letterSize) const;

 private:
  BoardLayoutKind _kind;
  int _rowCount;
  int _columnCount;
};

}  // namespace loramel
