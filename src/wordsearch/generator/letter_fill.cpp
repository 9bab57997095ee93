/*
 * Fills the gaps between placed words. The empty cells are collected once; some get first letters
 * that stay, and the others are drawn anew for each attempt until no word repeats. Every draw
 * comes from the caller's generator, so the order of cells, letters and steps here decides which
 * board a seed gives.
 */
#include "wordsearch/generator/letter_fill.h"

#include <algorithm>
#include <cmath>

#include "core/random/shuffles.h"
#include "engine/base/error.h"
#include "wordsearch/generator/word_counter.h"

namespace loramel {
namespace {

constexpr int MAX_ATTEMPTS = 20;

// The distinct letters among the first `count` of each word, in the order in which they come.
std::u32string DistinctLetters(std::span<const std::u32string> words, size_t count = std::u32string::npos) {
  std::u32string letters;
  for (const std::u32string_view word : words) {
    for (const char32_t letter : word.substr(0, count)) {
      if (letters.find(letter) == letters.npos) letters += letter;
    }
  }
  return letters;
}

void Scatter(std::span<char32_t* const> cells, const std::u32string& letters, SeededRandom& random) {
  for (char32_t* cell : cells) *cell = GetRandomElement(letters, random);
}

}  // namespace

std::vector<size_t> FillLetters(LetterGrid& grid, std::span<const std::u32string> words, float firstLetterRatio,
                                SeededRandom& random) {
  std::u32string pool = DistinctLetters(words);
  if (pool.empty()) Fail("FillLetters: a board without words has no letters to be filled with.");
  std::vector<char32_t*> empty;
  empty.reserve(grid.RowCount() * grid.ColumnCount());
  for (char32_t& cell : grid) {
    // Remembered by address, because after the first attempt the filler can no longer be told from
    // the words. The grid must not be resized while these pointers are in use.
    if (cell == 0) empty.push_back(&cell);
  }

  if (firstLetterRatio > 0) {
    const std::u32string firstLetters = DistinctLetters(words, 1);
    const auto emptyCount = static_cast<float>(empty.size());
    // Halves round to the even number by default: a ratio of 0.25 gives 2 of 10 cells (2.5) and 8
    // of 30 (7.5). The minimum caps ratios above 1.
    const int count = static_cast<int>(std::min(emptyCount, std::nearbyint(firstLetterRatio * emptyCount)));
    ShuffleFront(empty, count, random);
    Scatter(std::span(empty).first(count), firstLetters, random);
    // These cells leave the list, so later attempts do not redraw them.
    empty.erase(empty.begin(), empty.begin() + count);
    std::erase_if(pool, [&](char32_t letter) { return firstLetters.find(letter) != firstLetters.npos; });
    // Words such as AB and BA have no letter that is not also a first letter. The pool would then
    // be empty, with nothing to draw from.
    if (pool.empty()) pool = firstLetters;
  }

  std::vector<size_t> repeated;
  for (int attempt = 0; attempt < MAX_ATTEMPTS; ++attempt) {
    Scatter(empty, pool, random);
    const size_t repeatedBefore = repeated.size();
    for (size_t i = 0; i < words.size(); ++i) {
      // A word placed twice reads twice, and is reported once.
      if (std::find(words.begin(), words.begin() + i, words[i]) != words.begin() + i) continue;
      if (CountWordOccurrences(grid, words[i]) > 1) repeated.push_back(i);
    }
    // Only repeats found in this attempt matter; those of earlier attempts are dropped on success.
    // After a failure the grid keeps the letters of the last attempt.
    if (repeated.size() == repeatedBefore) return {};
  }
  return repeated;
}

}  // namespace loramel
