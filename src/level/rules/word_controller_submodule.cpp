#include "level/rules/word_controller_submodule.h"

#include <algorithm>

#include "core/services/service_locator.h"
#include "wordsearch/dictionary/dictionary_service.h"
#include "wordsearch/levels/word.h"

namespace loramel {

namespace {

// A word of the language, and none that a parent would not want a child paid for: the word graph leaves those out, and
// the jar asks again, as a swipe may find one inside a word of the level, as RAPE lies in GRAPE.
bool IsExtraWord(const std::string& text) {
  const auto& dictionary = Service<DictionaryService>();
  return dictionary.HasWord(text) && !dictionary.Rude().Refuses(text);
}

}  // namespace

void WordControllerSubmodule::OnLevelCreated(const Words& words) {
  _words = words;
  _foundWordCount = 0;
}

void WordControllerSubmodule::HandleSaveData(const std::vector<FoundWordSaveData>& found,
                                             const std::vector<HintedLetterSaveData>& hinted) {
  for (const FoundWordSaveData& saved : found) {
    for (const auto& word : _words) {
      if (word->word != saved.word) continue;
      word->highlightColorIndex = saved.highlightColorIndex;
      MarkFound(*word);
    }
  }
  for (const HintedLetterSaveData& saved : hinted) {
    for (const auto& word : _words) {
      if (word->word == saved.word) word->isHinted = true;
    }
  }
}

void WordControllerSubmodule::WordSubmitted(SubmittedWord& submitted) {
  if (std::ssize(submitted.letters) < SHORTEST_WORD) return _properties.InvalidWord();

  const std::string text = submitted.GetWord();
  const auto word = FindMatch(text);
  if (!word) {
    if (IsExtraWord(text)) return _properties.ExtraWordFound(submitted.letters, text);
    return _properties.WordFailed();
  }
  if (word->isFound) return _properties.WordFoundAgain(word);

  MarkFound(*word);
  word->foundReverse = word->word == Reverse(text);
  if (word->foundReverse) std::ranges::reverse(submitted.letters);
  word->letters = submitted.letters;
  word->isLastWord = _foundWordCount == std::ssize(_words);
  _properties.WordFound(word);
}

// One swipe can match two words, as with TAR and RAT. One that is still to be found goes first.
std::shared_ptr<Word> WordControllerSubmodule::FindMatch(const std::string& text) const {
  const std::string reversed = Reverse(text);
  std::shared_ptr<Word> foundBefore;
  for (const auto& word : _words) {
    if (word->word != text && word->word != reversed && word->oppositeWord != text) continue;
    if (!word->isFound) return word;
    if (!foundBefore) foundBefore = word;
  }
  return foundBefore;
}

void WordControllerSubmodule::MarkFound(Word& word) {
  word.isFound = true;
  word.foundOrder = ++_foundWordCount;
}

}  // namespace loramel
