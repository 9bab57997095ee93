#pragma once

#include "core/modules/submodule.h"
#include "level/board/saved_words.h"
#include "level/swipe/submitted_word.h"

namespace loramel {

struct WordControllerSubmoduleProperties {
  std::function<void(const std::shared_ptr<Word>&)> WordFound;
  std::function<void(const std::shared_ptr<Word>&)> WordFoundAgain;
  // Long enough, but no word.
  Action WordFailed;
  // Too short to be one.
  Action InvalidWord;
  // A word of the dictionary that is not on the level's list.
  std::function<void(const Letters&, const std::string& text)> ExtraWordFound;
};

// Decides what a finished swipe means. Every swipe ends in exactly one of the five outcomes.
class WordControllerSubmodule final : public Submodule {
 public:
  static constexpr int SHORTEST_WORD = 3;

  explicit WordControllerSubmodule(WordControllerSubmoduleProperties properties) : _properties(std::move(properties)) {}

  void OnLevelCreated(const Words& words);
  void HandleSaveData(const std::vector<FoundWordSaveData>& found, const std::vector<HintedLetterSaveData>& hinted);
  // Puts the letters of a word that was swiped backwards into reading order.
  void WordSubmitted(SubmittedWord& submitted);

  const Words& GetWords() const { return _words; }

 private:
  std::shared_ptr<Word> FindMatch(const std::string& text) const;
  void MarkFound(Word& word);

  WordControllerSubmoduleProperties _properties;
  Words _words;
  int _foundWordCount = 0;
};

}  // namespace loramel
