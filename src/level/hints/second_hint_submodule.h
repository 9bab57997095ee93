#pragma once

#include "core/modules/submodule.h"
#include "level/hints/hint_purchase.h"
#include "level/hints/second_hint_submodule_animations.h"

namespace loramel {

struct SecondHintSubmoduleProperties {
  // Made from the template "Level/Board".
  Handle<Node> board;
  // The letters are blown past its right edge.
  Handle<Node> wholeCanvas;

  HintPurchaseCallbacks purchase;
  // Both get the letters that were removed, before those begin to move. The daily puzzle has no wind.
  std::function<void(const Letters&)> SecondHintUsed;
  std::function<void(const Letters&)> WindyWordFound;
};

// Blows letters that belong to no word off the board: a share of them for the second hint, and on a windy level a
// portion after each found word.
class SecondHintSubmodule final : public Submodule {
 public:
  explicit SecondHintSubmodule(SecondHintSubmoduleProperties properties);

  // In this order for each board; the last only when it goes on from a save.
  void OnLettersCreated(const LetterBoard& board);
  void OnLevelCreated(int wordCount);
  void OnSaveDataLoaded(int foundWordCount);

  void OnSecondHintButtonClicked();
  // The last word ends the level, so its portion stays.
  void RemoveLettersForWindyLevel();

 private:
  void OnReset() override { _animations.Reset(); }

  Letters RemoveLetters(int count, float delay);

  SecondHintSubmoduleProperties _properties;
  HintPurchase _purchase;
  SecondHintSubmoduleAnimations _animations;

  Letters _removeableLetters;
  // Of the whole board, so that the portions are the same after a restore.
  int _totalRemovableLetters = 0;
  int _wordCount = 0;
  int _windyTriggerCount = 0;
};

}  // namespace loramel
