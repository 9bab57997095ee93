#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "wordsearch/generator/created_level.h"
#include "wordsearch/levels/level_data.h"

namespace loramel {

// The fields of both records are named as in the file.
struct JsonLevelWord {
  // The row and column of its first letter.
  int r = 0;
  int c = 0;
  // The name of its direction, the word, and the mark of its type.
  std::string d;
  std::string w;
  std::string t;
};

// A level of the vertical layout, whose words have fixed places.
struct JsonLevelEntry {
  std::string title;
  // The numbers of rows and columns.
  int r = 0;
  int c = 0;
  // The code of its type, if any.
  std::string lt;
  std::vector<JsonLevelWord> words;

  // The theme, the words and their types.
  LevelData ToLevelData() const;
  // Places the words and fills the board from the seed, which is the level's index. Throws when the entry is at fault.
  CreatedLevel CreateBoard(int levelIndex) const;
};

// Throws on a fault in the text.
std::vector<JsonLevelEntry> ParseJsonLevels(std::string_view json);
std::string WriteJsonLevels(const std::vector<JsonLevelEntry>& levels);

}  // namespace loramel
