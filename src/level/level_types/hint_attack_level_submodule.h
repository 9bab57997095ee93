#pragma once

#include "core/modules/submodule.h"
#include "level/board/letter.h"
#include "level/board/saved_words.h"
#include "payloads/level_types.h"

namespace loramel {

class SubmoduleHolder;

// On a hint-attack level every found word sends an orb that marks a letter of some word still to be found. This picks
// the letter and keeps the marks, which go when a word through them is found; the board draws both.
class HintAttackLevelSubmodule final : public Submodule {
 public:
  explicit HintAttackLevelSubmodule(const SubmoduleHolder& submodules) : _submodules(submodules) {}

  void OnLevelCreated(LevelType levelType, const Words& words);
  void HandleSaveData(const std::vector<HintAttackLetterSaveData>& marks);
  // After the board has heard of the word.
  void OnWordFound(const Word& word);

 private:
  struct HintAttackLetterData {
    Handle<Letter> letter;
    Handle<WordHighlight> highlight;
    int colorIndex;
  };

  void RemoveMarksOn(const Word& word);
  Handle<Letter> PickTarget() const;
  void Save() const;

  const SubmoduleHolder& _submodules;
  bool _isHintAttackLevel = false;
  Words _words;
  std::vector<HintAttackLetterData> _hintedLetters;
};

}  // namespace loramel
