/*
 * Parses the level files in two stages. The table parsers turn text rows into maps by row id,
 * holding themes, words and quotes; the parameter parsers then walk a JSON array that picks rows
 * by id and adds seeds and, for normal levels, the words to use. The order of the JSON array, not
 * of the ids, becomes the order of the levels.
 */
#include "wordsearch/levels/level_files.h"

#include "core/remote/json_object.h"
#include "engine/base/error.h"
#include "wordsearch/levels/text_table.h"

namespace loramel {
namespace {

using Cells = std::vector<std::string>;

// Checks the column count before it calls `parse`, so the row parsers can index their cells
// without checks of their own. Raise the count passed in if a row parser starts to read a further
// cell.
template <class Row>
std::map<int, Row> ParseRows(std::string_view table, size_t columnCount, Row (*parse)(const Cells&)) {
  std::map<int, Row> rows;
  for (const std::string& line : TableRows(table)) {
    const Cells cells = Split(line, TABLE_CELL_SEPARATOR);
    const std::optional<int> id = ParseInt(cells.front());
    if (!id) Fail("LevelID in Levels file is not an Integer. {}", line);
    if (cells.size() < columnCount) Fail("A row of the Levels file lacks a column. {}", line);
    // A repeated id is an error because the parameters refer to rows by id alone.
    if (!rows.emplace(*id, parse(cells)).second) Fail("LevelID {} occurs twice in the Levels file.", *id);
  }
  return rows;
}

LevelData ParseLevelRow(const Cells& cells) { return {std::string(Trim(cells[1])), Split(Trim(cells[2]), ",")}; }

DailyLevelData ParseDailyRow(const Cells& cells) {
  const std::vector<std::string> words = Split(cells[2], ",");
  // Counts how many words, from the first on, have their mark in the first quote. With five words
  // and the quote "{1} and {2}", it stops at 2: the first part gets words 1 and 2, the second
  // words 3 to 5.
  size_t split = 0;
  while (split < words.size() && cells[3].find(fmt::format("{{{}}}", split + 1)) != std::string::npos) ++split;
  // If the first quote has the marks of all the words, the second part takes them all, numbered
  // from 1, and the first part has none.
  if (split == words.size()) split = 0;

  const auto part = [&](size_t first, size_t end, std::string_view quote) {
    LevelData data(std::string(Trim(cells[1])), {words.begin() + first, words.begin() + end});
    data.dailyLevelQuote = Trim(quote);
    // Marks count from 1 and run on through both quotes, so a second part that begins at word
    // index 2 starts with mark 3.
    data.dailyWordSearchStartIndex = static_cast<int>(first) + 1;
    return data;
  };
  return {part(0, split, cells[3]), part(split, words.size(), cells[4])};
}

int ParseWordIndex(std::string_view text) {
  const std::optional<int> index = ParseInt(text);
  if (!index) Fail("\"{}\" is not the index of a word.", text);
  return *index;
}

// Reads items such as "#4:7": the mark gives the word's type, 4 is the index of the word used, and
// 7 that of its opposite. Types are appended, so `level` must come with an empty `wordTypeArray`,
// as a fresh copy of a table row does.
void PickWords(LevelData& level, std::string_view items) {
  std::vector<int> used;
  std::vector<int> opposites;
  for (const std::string& item : Split(items, ",")) {
    const std::vector<std::string> halves = Split(item, ":");
    if (halves.size() > 1) opposites.push_back(ParseWordIndex(halves[1]));
    const std::string& word = halves.front();
    const size_t markSize = word.find_first_of("#*") == word.npos ? 0 : 1;
    level.wordTypeArray.push_back(ParseWordType(word.substr(0, markSize)));
    used.push_back(ParseWordIndex(word.substr(markSize)));
  }
  // Both setters look the indexes up in the whole row, so an index outside it throws here.
  level.SetUsedWordIndexes(std::move(used));
  level.SetOppositeWords(opposites);
}

int IntOrZero(const JsonObject& object, std::string_view name) { return object.Has(name) ? object.Int(name) : 0; }

}  // namespace

// The code is put in lower case, so "EN" gives "Levels/enLevels".
std::string LevelsResource(std::string_view languageCode) {
  return fmt::format("Levels/{}Levels", ToLowerAscii(languageCode));
}

std::string DailyLevelsResource(std::string_view languageCode) {
  return fmt::format("Levels/{}DailyLevels", ToLowerAscii(languageCode));
}

std::string GeneratorLevelsResource(std::string_view languageCode) {
  return "Levels/GeneratorLevelRC" + ToLowerAscii(languageCode);
}

std::string GeneratorDailyLevelsResource(std::string_view languageCode) {
  return "Levels/GeneratorDailyLevelRC" + ToLowerAscii(languageCode);
}

std::map<int, LevelData> ParseLevelTable(std::string_view table) { return ParseRows(table, 3, ParseLevelRow); }

std::map<int, DailyLevelData> ParseDailyLevelTable(std::string_view table) {
  return ParseRows(table, 5, ParseDailyRow);
}

std::vector<LevelData> ParseLevelParameters(const std::map<int, LevelData>& rows, std::string_view json) {
  const JsonObject parameters("level parameters", std::string(json));
  std::vector<LevelData> levels;
  for (const JsonObjectPtr& element : parameters.ArrayValue()) {
    const auto row = rows.find(element->Int("l"));
    if (row == rows.end()) Fail("The Levels file has no row {}.", element->Int("l"));
    // Works on a copy, so a row can be listed several times with its own seed and words each time.
    LevelData& level = levels.emplace_back(row->second);
    level.seed = element->Int("s");
    // Not a percentage, although it reads like one: the boards of stored seeds rest on the number as it stands.
    level.firstLetterRatio = static_cast<float>(IntOrZero(*element, "f"));
    if (element->Has("lt")) level.levelType = ParseLevelType(element->String("lt"));
    PickWords(level, element->String("w"));
  }
  if (levels.empty()) Fail("The level parameters name no level.");
  return levels;
}

// Takes the rows by value because it writes the seeds into them.
std::vector<DailyLevelData> ParseDailyLevelParameters(std::map<int, DailyLevelData> rows, std::string_view json) {
  const JsonObject parameters("daily level parameters", std::string(json));
  // A row that is listed twice has its later seeds both times.
  std::vector<const DailyLevelData*> order;
  for (const JsonObjectPtr& element : parameters.ArrayValue()) {
    const auto row = rows.find(element->Int("l"));
    // An unknown row is passed over here, whereas ParseLevelParameters fails on one. The list is
    // refused only if no row is left.
    if (row == rows.end()) continue;
    row->second.first.seed = IntOrZero(*element, "s1");
    row->second.second.seed = IntOrZero(*element, "s2");
    // The pointers stay valid because nothing is added to or removed from the map while they are
    // in use.
    order.push_back(&row->second);
  }
  if (order.empty()) Fail("The daily level parameters name no level.");
  std::vector<DailyLevelData> levels;
  levels.reserve(order.size());
  for (const DailyLevelData* row : order) levels.push_back(*row);
  return levels;
}

}  // namespace loramel
