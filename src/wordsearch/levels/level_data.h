#pragma once

#include <optional>
#include <string>
#include <vector>

#include "wordsearch/levels/level_type.h"

namespace loramel {

// What the level files say of one level or daily part: all that is needed to rebuild its board.
class LevelData {
 public:
  LevelData() = default;
  // A row of a word list. It uses all of its words until `SetUsedWordIndexes` picks some.
  LevelData(std::string theme, std::vector<std::string> words);

  // The words that are on the board, in the order of `wordTypeArray` and of the opposite words.
  std::vector<std::string> GetWords() const;
  // The whole row, which both kinds of index refer to.
  const std::vector<std::string>& GetRawWords() const { return _words; }

  const std::vector<int>& GetUsedWordIndexes() const { return _usedWordsIndexes; }
  const std::vector<std::string>& GetOppositeWords() const { return _oppositeWords; }
  bool HasOppositeWords() const { return !_oppositeWords.empty(); }

  // Both throw on an index outside the row.
  void SetUsedWordIndexes(std::vector<int> indexes);
  void SetOppositeWords(const std::vector<int>& indexes);

  // For a daily part, whom the saying is credited to.
  std::string levelTheme;
  int seed = 0;
  // Empty for a daily part, whose words are all alike.
  std::vector<WordType> wordTypeArray;
  float firstLetterRatio = 0;
  // Only the types that level data names; the others follow from the words.
  std::optional<LevelType> levelType;
  // The saying, with "{1}", "{2}" and so on in place of the words.
  std::string dailyLevelQuote;
  // The number in the mark of this part's first word.
  int dailyWordSearchStartIndex = 0;

 private:
  std::vector<std::string> WordsAt(const std::vector<int>& indexes) const;

  std::vector<int> _usedWordsIndexes;
  std::vector<std::string> _words;
  std::vector<std::string> _oppositeWords;
};

// The two parts of one day's puzzle.
using DailyLevelData = std::pair<LevelData, LevelData>;

}  // namespace loramel
