#include "wordsearch/levels/level_data.h"

#include "engine/base/error.h"

namespace loramel {

LevelData::LevelData(std::string theme, std::vector<std::string> words)
    : levelTheme(std::move(theme)), _words(std::move(words)) {}

std::vector<std::string> LevelData::GetWords() const {
  return _usedWordsIndexes.empty() ? _words : WordsAt(_usedWordsIndexes);
}

void LevelData::SetUsedWordIndexes(std::vector<int> indexes) {
  // A bad index must show while the list is parsed, not when a player reaches the level.
  WordsAt(indexes);
  _usedWordsIndexes = std::move(indexes);
}

void LevelData::SetOppositeWords(const std::vector<int>& indexes) { _oppositeWords = WordsAt(indexes); }

std::vector<std::string> LevelData::WordsAt(const std::vector<int>& indexes) const {
  std::vector<std::string> words;
  for (const int index : indexes) {
    if (index < 0 || index >= std::ssize(_words)) Fail("LevelData: the row \"{}\" has no word {}.", levelTheme, index);
    words.push_back(_words[index]);
  }
  return words;
}

}  // namespace loramel
