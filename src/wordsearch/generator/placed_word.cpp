/*
 * Joins the word, its start cell and its direction into one line of text.
 */
#include "wordsearch/generator/placed_word.h"

#include <fmt/format.h>

namespace loramel {

std::string ToString(const PlacedWord& word) {
  const auto& [row, column, direction] = word.placement;
  return fmt::format("{} - {},{},{}", word.word, row, column, ToString(direction));
}

}  // namespace loramel
