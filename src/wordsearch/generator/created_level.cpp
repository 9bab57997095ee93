/*
 * Derives counts, shares and row texts from a finished board without changing it.
 */
#include "wordsearch/generator/created_level.h"

#include <algorithm>

#include "engine/base/unicode.h"

namespace loramel {

int CreatedLevel::CountWords(bool (*runsSo)(Direction)) const {
  return static_cast<int>(
      std::ranges::count_if(words, [&](const PlacedWord& word) { return runsSo(word.placement.direction); }));
}

LevelStats CreatedLevel::CalculateStats() const {
  // Each share is of all words, not of those with the same axis: one word running W among five
  // gives 0.2, whatever the others do. Without words this is 0/0, a NaN, which fails every limit
  // it is compared with.
  const auto share = [&](bool (*runsSo)(Direction)) {
    return static_cast<float>(CountWords(runsSo)) / static_cast<float>(words.size());
  };
  return {
      .reverseRatio = share(IsReverse),
      .diagonalReverseRatio = share([](Direction d) { return IsReverse(d) && IsDiagonal(d); }),
      .horizontalReverseRatio = share([](Direction d) { return d == Direction::W; }),
      .verticalReverseRatio = share([](Direction d) { return d == Direction::N; }),
      .boardRatio = static_cast<float>(rowCount) / static_cast<float>(columnCount),
  };
}

std::vector<std::string> CreatedLevel::RowTexts() const {
  std::vector<std::string> rows;
  rows.reserve(rowCount);
  // The row is passed with its length, as no zero character ends it.
  for (int row = 0; row < rowCount; ++row) rows.push_back(EncodeUtf8({board.Row(row).data(), board.Row(row).size()}));
  return rows;
}

}  // namespace loramel
