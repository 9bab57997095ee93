#pragma once

#include <optional>
#include <span>
#include <string>

#include "wordsearch/generator/created_level.h"

namespace loramel {

// Letters that a reader takes for one: Russian writes Ё as Е as often as not, so a board that spells either spells
// both.
char32_t FoldLetter(char32_t letter);
std::u32string FoldLetters(std::u32string_view word);

// One of the words that the board spells by chance: in any direction, but not just inside one of its own words, as
// RAT lies backwards in TART. Letters are compared folded.
std::optional<std::string> FindStrayWord(const CreatedLevel& level, std::span<const std::string> unwanted);

}  // namespace loramel
