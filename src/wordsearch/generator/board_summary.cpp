/*
 * Turns a finished board into figures and a text drawing. AnalyzeBoard first counts how many words
 * cover each cell, and that one grid yields the empty share, the crossings and the drawing. Log
 * then prints the summary as a readable block, TSVLog as one row of a table.
 */
#include "wordsearch/generator/board_summary.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/base/unicode.h"

namespace loramel {
namespace {

// Converts before dividing to keep the fraction. A zero divisor gives infinity or NaN instead of a
// crash, as for the diagonal to straight ratio of a board without straight words.
float Quotient(int a, int b) { return static_cast<float>(a) / static_cast<float>(b); }

Grid<int> WordsPerCell(const CreatedLevel& level) {
  Grid<int> counts(level.rowCount, level.columnCount);
  for (const auto& [word, placement] : level.words) {
    // Counts characters, not bytes, since a letter of several UTF-8 bytes still takes one cell.
    // The grid checks no bounds, so each placement must lie on the board.
    for (int i = CharacterCount(word) - 1; i >= 0; --i) ++counts(placement.RowAt(i), placement.ColumnAt(i));
  }
  return counts;
}

std::string Draw(const CreatedLevel& level, const Grid<int>& wordsPerCell, std::string_view languageCode) {
  std::string text = "#";
  // Only the last digit is shown, which keeps the columns aligned: column 12 is headed 2.
  for (int column = 0; column < level.columnCount; ++column) text += fmt::format(" {}", column % 10);
  for (int row = 0; row < level.rowCount; ++row) {
    text += fmt::format("\n{}", row % 10);
    for (int column = 0; column < level.columnCount; ++column) {
      const int count = wordsPerCell(row, column);
      // Filler letters are drawn as dots too, because the count looks at words only.
      const std::string letter = count == 0 ? "." : EncodeUtf8(level.board(row, column));
      text += " " + (count > 1 ? ToLower(letter, languageCode) : letter);
    }
  }
  return text;
}

}  // namespace

std::string BoardSummary::Log() const {
  return fmt::format("Seed: {}\n{}\n\n{}x{} R: {:.1f}Int: {} Dia: {} Str: {}\nWC: {} Empty: {:.1f}\n\n{}", seed, board,
                     rowCount, columnCount, Quotient(rowCount, columnCount), intersectionCount, diagonalCount,
                     straightCount, wordCount, emptyRatio, words);
}

std::string BoardSummary::TSVLog() const {
  // The order of the values must match the columns of TSV_HEADER.
  return fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}", seed, rowCount, columnCount,
                     Quotient(rowCount, columnCount), intersectionCount, diagonalCount, straightCount,
                     Quotient(diagonalCount, straightCount), wordCount, emptyRatio, rowCount * columnCount);
}

BoardSummary AnalyzeBoard(const CreatedLevel& level, std::string_view languageCode) {
  const Grid<int> wordsPerCell = WordsPerCell(level);
  const int emptyCount = static_cast<int>(std::ranges::count(wordsPerCell, 0));
  // The crossings and the word list are still empty here and are added up below.
  BoardSummary summary{
      .rowCount = level.rowCount,
      .columnCount = level.columnCount,
      .wordCount = static_cast<int>(level.words.size()),
      .emptyRatio = Quotient(emptyCount * 100, level.rowCount * level.columnCount),
      .diagonalCount = level.CountWords(IsDiagonal),
      .straightCount = level.CountWords(IsStraight),
      .board = Draw(level, wordsPerCell, languageCode),
      .seed = level.usedSeed,
  };
  // Each word beyond the first counts, so a cell shared by three words adds 2. The maximum keeps
  // an empty cell from adding -1.
  for (const int count : wordsPerCell) summary.intersectionCount += std::max(count - 1, 0);
  for (const PlacedWord& word : level.words) summary.words += ToString(word) + "\n";
  summary.words = Trim(summary.words);
  return summary;
}

}  // namespace loramel
