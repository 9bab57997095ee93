#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/random/seeded_random.h"
#include "wordsearch/generator/grid.h"

namespace loramel {

// Gives the empty cells letters of the words that lie on the grid, so that no letter stands out as filler.
//
// A share of `firstLetterRatio` of those cells gets the words' first letters, as false starts; the others get the
// remaining letters, drawn again until no word reads in two places. When that does not succeed, the result holds the
// index of each repeated word for each attempt; otherwise it is empty.
std::vector<size_t> FillLetters(LetterGrid& grid, std::span<const std::u32string> words, float firstLetterRatio,
                                SeededRandom& random);

}  // namespace loramel
