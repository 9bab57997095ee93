#pragma once

#include <optional>
#include <string_view>

namespace loramel {

// The first four follow from a level's words; the others are named by its data.
enum class LevelType { NORMAL, HARD, OPPOSITE, BONUS, WINDY, HINT_ATTACK, WORDLE, KEY_WORD };

// How much of a word the word list gives away.
enum class WordType { NORMAL, ALL_HIDDEN, HIDDEN_EXCEPT_FIRST_LETTER };

// Reads "wi", "ha", "wo" and "kw". Any other text names no type.
std::optional<LevelType> ParseLevelType(std::string_view code);
// Empty for the types that level data does not name.
std::string_view LevelTypeCode(LevelType type);

// Reads "*" and "#". Any other text is a normal word.
WordType ParseWordType(std::string_view mark);
std::string_view WordTypeMark(WordType type);

}  // namespace loramel
