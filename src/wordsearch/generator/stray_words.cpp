/*
 * Finds an unwanted word by comparing two counts on folded letters: how often it reads on the
 * whole board, and how often it reads inside the placed words. A surplus on the board betrays a
 * stray one.
 */
#include "wordsearch/generator/stray_words.h"

#include <algorithm>

#include "engine/base/unicode.h"
#include "wordsearch/generator/word_counter.h"

namespace loramel {

namespace {

constexpr char32_t CAPITAL_YO = U'Ё';
constexpr char32_t CAPITAL_YE = U'Е';
constexpr char32_t SMALL_YO = U'ё';
constexpr char32_t SMALL_YE = U'е';

LetterGrid Folded(LetterGrid grid) {
  for (char32_t& letter : grid) letter = FoldLetter(letter);
  return grid;
}

int CountInsideWords(const std::vector<std::u32string>& placed, std::u32string_view letters) {
  int count = 0;
  for (const std::u32string& word : placed) {
    // As a grid of one row, the placed word goes through the same counter as the board, so both
    // counts follow the same rules for reversed words and palindromes.
    LetterGrid line(1, static_cast<int>(word.size()));
    std::ranges::copy(word, line.begin());
    count += CountWordOccurrences(line, letters);
  }
  return count;
}

}  // namespace

char32_t FoldLetter(char32_t letter) {
  if (letter == CAPITAL_YO) return CAPITAL_YE;
  if (letter == SMALL_YO) return SMALL_YE;
  return letter;
}

std::u32string FoldLetters(std::u32string_view word) {
  std::u32string folded(word);
  std::ranges::transform(folded, folded.begin(), FoldLetter);
  return folded;
}

std::optional<std::string> FindStrayWord(const CreatedLevel& level, std::span<const std::string> unwanted) {
  if (unwanted.empty()) return std::nullopt;
  const LetterGrid board = Folded(level.board);
  std::vector<std::u32string> placed;
  for (const PlacedWord& word : level.words) placed.push_back(FoldLetters(DecodeUtf8(word.word)));
  for (const std::string& word : unwanted) {
    const std::u32string letters = FoldLetters(DecodeUtf8(word));
    const int count = CountWordOccurrences(board, letters);
    // RAT once on the board and once inside TART is a tie and passes; a second RAT on the board
    // makes it 2 against 1. The first test just saves the second count.
    if (count > 0 && count > CountInsideWords(placed, letters)) return word;
  }
  return std::nullopt;
}

}  // namespace loramel
