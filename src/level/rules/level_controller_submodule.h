#pragma once

#include "core/modules/submodule.h"
#include "level/board/letter.h"
#include "level/board/saved_words.h"
#include "payloads/level_types.h"

namespace loramel {

struct LevelControllerSubmoduleProperties {
  Action OnLevelEnd;
  // Takes the other's place on a key-word level, and is told whether the key word itself was found.
  std::function<void(bool keyWordTriggered)> OnKeyWordLevelEnd;
};

// Counts the found words and says, once, when the level is over.
//
// That is when every word is found. A key-word level ends as soon as its key word is found, or is the only one left.
class LevelControllerSubmodule final : public Submodule {
 public:
  explicit LevelControllerSubmodule(LevelControllerSubmoduleProperties properties)
      : _properties(std::move(properties)) {}

  void OnLevelCreated(const Words& words, LevelType levelType = LevelType::NORMAL);
  // Ends the level if the save holds all that it takes.
  void HandleSaveData(const std::vector<FoundWordSaveData>& found);
  void WordFound(const Word& word);

  bool HasEnded() const { return _ended; }
  // Not counting the word that is being found, which this hears of last. After the key word has ended a level, the
  // words that were never found.
  int GetWordLeftCount() const { return _wordLeftCount - 1; }

 private:
  LevelControllerSubmoduleProperties _properties;
  Words _words;
  bool _hasKeyWord = false;
  int _wordLeftCount = 0;
  bool _ended = false;
};

}  // namespace loramel
