/*
 * Converts the levels with fixed word places from and to JSON, and turns an entry into its level
 * data or its finished board. All words are placed before the fill, which takes just the cells
 * they leave empty.
 */
#include "wordsearch/levels/json_level.h"

#include "engine/base/error.h"
#include "engine/base/json.h"
#include "wordsearch/generator/prebuilt_board.h"

namespace loramel {

// A field that the JSON lacks keeps its default from a default-constructed record, so a word
// without "r" starts in row 0.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(JsonLevelWord, r, c, d, w, t)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(JsonLevelEntry, title, r, c, lt, words)

LevelData JsonLevelEntry::ToLevelData() const {
  std::vector<std::string> texts;
  texts.reserve(words.size());
  for (const JsonLevelWord& word : words) texts.push_back(word.w);
  LevelData data(title, std::move(texts));
  for (const JsonLevelWord& word : words) data.wordTypeArray.push_back(ParseWordType(word.t));
  return data;
}

CreatedLevel JsonLevelEntry::CreateBoard(int levelIndex) const {
  PrebuiltBoard board(levelIndex, r, c, 0);
  for (const JsonLevelWord& word : words) {
    const std::optional<Direction> direction = ParseDirection(word.d);
    if (!direction) Fail("\"{}\" is no direction (title: {})", word.d, title);
    board.PlaceWordAtPosition(word.w, word.r, word.c, *direction);
  }
  // Here true means failure, and the board is not handed on.
  if (board.FillEmptyCells()) Fail("FillEmptyCells failed for level index {} (title: {})", levelIndex, title);
  return board.CreateLevelModel();
}

std::vector<JsonLevelEntry> ParseJsonLevels(std::string_view json) {
  try {
    return nlohmann::json::parse(json).get<std::vector<JsonLevelEntry>>();
  } catch (const nlohmann::json::exception& error) {
    // Malformed text and values of the wrong type both end up here, so callers meet one kind of
    // error.
    Fail("The square levels cannot be read: {}", error.what());
  }
}

std::string WriteJsonLevels(const std::vector<JsonLevelEntry>& levels) { return nlohmann::json(levels).dump(); }

}  // namespace loramel
