#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "wordsearch/levels/level_data.h"

// Reads the two halves of a language's levels: the shipped word lists, whose rows have ids, and the remote parameters,
// which say which rows are played, in which order and with which seeds. Every parser throws on a fault in its text.
namespace loramel {

// The names of a language's resources.
std::string LevelsResource(std::string_view languageCode);
std::string DailyLevelsResource(std::string_view languageCode);
// The level designers' copies of the remote parameters.
std::string GeneratorLevelsResource(std::string_view languageCode);
std::string GeneratorDailyLevelsResource(std::string_view languageCode);

// Columns: id, theme, words.
std::map<int, LevelData> ParseLevelTable(std::string_view table);
// Columns: id, theme, words, first quote, second quote. The first part has the words that its quote marks.
std::map<int, DailyLevelData> ParseDailyLevelTable(std::string_view table);

// [{"l": row id, "s": seed, "w": "2,#0,*5:3", "f": first-letter ratio, "lt": type code}], the last two optional.
// An item of "w" is an index into the row, after the mark of a hidden word and before the index of an opposite.
std::vector<LevelData> ParseLevelParameters(const std::map<int, LevelData>& rows, std::string_view json);
// [{"l": row id, "s1": seed, "s2": seed}]. Ids that this version's word list lacks are passed over.
std::vector<DailyLevelData> ParseDailyLevelParameters(std::map<int, DailyLevelData> rows, std::string_view json);

}  // namespace loramel
