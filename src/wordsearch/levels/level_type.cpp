/*
 * Turns the types of levels and words into their codes and back. Each parser compares the text
 * with what the writing function gives for its listed types, so every code is spelled once, and a
 * new type needs both a case there and a place in the list.
 */
#include "wordsearch/levels/level_type.h"

namespace loramel {

std::optional<LevelType> ParseLevelType(std::string_view code) {
  for (const LevelType type : {LevelType::WINDY, LevelType::HINT_ATTACK, LevelType::WORDLE, LevelType::KEY_WORD}) {
    if (LevelTypeCode(type) == code) return type;
  }
  // Empty text ends here as well, since each listed type has a code.
  return std::nullopt;
}

std::string_view LevelTypeCode(LevelType type) {
  switch (type) {
    case LevelType::WINDY: return "wi";
    case LevelType::HINT_ATTACK: return "ha";
    case LevelType::WORDLE: return "wo";
    case LevelType::KEY_WORD: return "kw";
    default: return "";
  }
}

WordType ParseWordType(std::string_view mark) {
  for (const WordType type : {WordType::ALL_HIDDEN, WordType::HIDDEN_EXCEPT_FIRST_LETTER}) {
    if (WordTypeMark(type) == mark) return type;
  }
  return WordType::NORMAL;
}

std::string_view WordTypeMark(WordType type) {
  switch (type) {
    case WordType::ALL_HIDDEN: return "*";
    case WordType::HIDDEN_EXCEPT_FIRST_LETTER: return "#";
    default: return "";
  }
}

}  // namespace loramel
