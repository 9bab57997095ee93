#pragma once

#include "wordsearch/generator/board.h"

namespace loramel {

// A board whose seed also picks its style: with a multiple of 7 every word is diagonal, and with a multiple of 4 rows
// and columns grow together.
class SquareBoard final : public Board {
 public:
  using Board::Board;

  void ExpandWithTargetRatio(float targetRatio, int size) override;

 private:
  std::span<const Direction> Directions() const override;
};

}  // namespace loramel
