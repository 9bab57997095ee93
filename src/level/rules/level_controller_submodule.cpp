/*
 * Counts down the words left, for restored and newly found words alike, until WordFound ends the
 * level and makes one of two callbacks.
 */
#include "level/rules/level_controller_submodule.h"

#include "wordsearch/levels/word.h"

namespace loramel {

void LevelControllerSubmodule::OnLevelCreated(const Words& words, LevelType levelType) {
  _words = words;
  _hasKeyWord = levelType == LevelType::KEY_WORD;
  _wordLeftCount = static_cast<int>(words.size());
  _ended = false;
}

void LevelControllerSubmodule::HandleSaveData(const std::vector<FoundWordSaveData>& found) {
  for (const FoundWordSaveData& saved : found) {
    for (const auto& word : _words) {
      if (word->word == saved.word) WordFound(*word);
    }
  }
}

void LevelControllerSubmodule::WordFound(const Word& word) {
  if (_ended) return;
  if (!word.isKeyWord) --_wordLeftCount;
  // The key word is not subtracted: of five words with one key, finding the other four leaves 1,
  // which ends the level.
  _ended = word.isKeyWord || _wordLeftCount <= (_hasKeyWord ? 1 : 0);
  if (!_ended) return;
  if (_hasKeyWord) {
    _properties.OnKeyWordLevelEnd(word.isKeyWord);
  } else {
    _properties.OnLevelEnd();
  }
}

}  // namespace loramel
