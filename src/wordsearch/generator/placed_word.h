#pragma once

#include <string>

#include "wordsearch/generator/direction.h"

namespace loramel {

// Where a word starts and which way it reads.
struct Placement {
  int row = 0;
  int column = 0;
  Direction direction = Direction::E;

  // The cell of the word's letter number `index`, counted from 0.
  int RowAt(int index) const { return row + GridStep(direction).y * index; }
  int ColumnAt(int index) const { return column + GridStep(direction).x * index; }
  bool operator==(const Placement&) const = default;
};

struct PlacedWord {
  std::string word;
  Placement placement;

  bool operator==(const PlacedWord&) const = default;
};

// "TULIP - 2,0,SE"
std::string ToString(const PlacedWord& word);

}  // namespace loramel
