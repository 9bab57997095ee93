#pragma once

#include <optional>
#include <string_view>

#include "payloads/level_types.h"

// How level data spells the types of levels and words.
namespace loramel {

// Reads "wi", "ha", "wo" and "kw". Any other text names no type.
std::optional<LevelType> ParseLevelType(std::string_view code);
// Empty for the types that level data does not name.
std::string_view LevelTypeCode(LevelType type);

// Reads "*" and "#". Any other text is a normal word.
WordType ParseWordType(std::string_view mark);
std::string_view WordTypeMark(WordType type);

}  // namespace loramel
