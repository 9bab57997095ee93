#pragma once

#include "level/screen/base_word_callbacks.h"

namespace loramel {

// Passes on a word of the level's list that has been swiped.
class WordControllerCallbacks final : public BaseWordCallbacks {
 public:
  using BaseWordCallbacks::BaseWordCallbacks;

 private:
  void WordFound(const std::shared_ptr<Word>& word) override;
  void ShowWordFoundAgain(const Word& word) override;
};

}  // namespace loramel
