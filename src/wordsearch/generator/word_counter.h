#pragma once

#include <string_view>

#include "wordsearch/generator/grid.h"

namespace loramel {

// The number of places from which a word reads, in any direction. A palindrome counts once for each place where it
// lies, not once from each end.
int CountWordOccurrences(const LetterGrid& grid, std::u32string_view word);

}  // namespace loramel
