/*
 * Marks a seeded random choice of a level's words as carrying the weekend's collectible, drawing
 * first how many and then which.
 */
#include "level/board/weekend_words.h"

#include "core/random/shuffles.h"
#include "engine/base/unicode.h"
#include "wordsearch/levels/word.h"

namespace loramel {
namespace {

constexpr int LONG_WORD_LENGTH = 5;

}  // namespace

void SetWeekendEventWords(const Words& words, CollectibleRange range, int seed) {
  int longest = 0;
  for (const auto& word : words) longest = std::max(longest, CharacterCount(word->word));
  const auto shorter = std::ranges::count_if(words, [&](auto& word) { return CharacterCount(word->word) < longest; });

  // Both draws come from one generator, so swapping them would mark other words for the same seed.
  SeededRandom random(seed);
  int count = random.Next(range.min, std::max(range.min, range.max) + 1);
  // Words of 3, 4, 6 and 6 letters have 2 shorter than the longest, so a drawn 3 drops to 2.
  if (longest >= LONG_WORD_LENGTH) count = std::min(count, static_cast<int>(shorter));
  for (const auto& word : GetRandomElementsSeeded(words, count, random.Next())) word->isWeekendEventWord = true;
}

}  // namespace loramel
