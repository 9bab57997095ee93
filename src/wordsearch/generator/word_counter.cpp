/*
 * Tries the word in each direction from the cells that hold its first letter, and adds up the
 * matches.
 */
#include "wordsearch/generator/word_counter.h"

#include <algorithm>

#include "wordsearch/generator/placed_word.h"

namespace loramel {
namespace {

bool ReadsAt(const LetterGrid& grid, const Placement& placement, std::u32string_view word) {
  const int last = static_cast<int>(word.size()) - 1;
  // The line is straight, so if its first and last cells are on the grid, those between are too.
  // Three letters going W from column 1 would end at column -1 and are refused here.
  if (!grid.Contains(placement.RowAt(last), placement.ColumnAt(last))) return false;
  for (int i = 1; i <= last; ++i) {
    if (grid(placement.RowAt(i), placement.ColumnAt(i)) != word[i]) return false;
  }
  return true;
}

}  // namespace

int CountWordOccurrences(const LetterGrid& grid, std::u32string_view word) {
  if (word.empty()) return 0;
  // The first half of the directions holds one of each pair of opposites.
  const bool isPalindrome = std::equal(word.begin(), word.end(), word.rbegin());
  // ANNA matches from both of its ends, so trying all directions would give 2 for one place.
  const auto directions = std::span(ALL_DIRECTIONS).first(ALL_DIRECTIONS.size() / (isPalindrome ? 2 : 1));
  int count = 0;
  for (int row = 0; row < grid.RowCount(); ++row) {
    for (int column = 0; column < grid.ColumnCount(); ++column) {
      if (grid(row, column) != word.front()) continue;
      for (const Direction direction : directions) count += ReadsAt(grid, {row, column, direction}, word);
    }
  }
  return count;
}

}  // namespace loramel
