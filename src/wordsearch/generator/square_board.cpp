/*
 * Lets the seed choose how the board grows and which directions are open to its words. The two
 * remainder tests are independent, so seed 28 passes both and seed 5 neither.
 */
#include "wordsearch/generator/square_board.h"

namespace loramel {
namespace {

constexpr int ALL_DIAGONAL_SEEDS = 7;
constexpr int EVEN_GROWTH_SEEDS = 4;
constexpr std::array DIAGONALS = {Direction::NE, Direction::NW, Direction::SE, Direction::SW};

}  // namespace

void SquareBoard::ExpandWithTargetRatio(float targetRatio, int size) {
  if (GetSeed() % EVEN_GROWTH_SEEDS != 0) return Board::ExpandWithTargetRatio(targetRatio, size);
  const Line first = DrawLineToGrow();
  for (int i = 0; i < size; ++i) {
    AddLineOnRandomSide(first);
    // The kind drawn first also goes first in the later passes.
    AddLineOnRandomSide(first == Line::ROW ? Line::COLUMN : Line::ROW);
  }
}

std::span<const Direction> SquareBoard::Directions() const {
  return GetSeed() % ALL_DIAGONAL_SEEDS == 0 ? DIAGONALS : Board::Directions();
}

}  // namespace loramel
