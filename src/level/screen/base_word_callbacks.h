#pragma once

#include "level/rules/word_controller_submodule.h"
#include "level/screen/submodule_callbacks.h"

namespace loramel {

// Passes on the five outcomes of a swipe. Whom a found word concerns is up to each screen.
class BaseWordCallbacks : public SubmoduleCallbacks {
 public:
  using SubmoduleCallbacks::SubmoduleCallbacks;
  virtual ~BaseWordCallbacks() = default;

  WordControllerSubmoduleProperties Properties();

 private:
  virtual void WordFound(const std::shared_ptr<Word>& word) = 0;
  // Points the word out where the player reads it.
  virtual void ShowWordFoundAgain(const Word& word) = 0;

  void WordFoundAgain(const std::shared_ptr<Word>& word);
  void WordFailed();
  void InvalidWord();
  void ExtraWordSubmitted(const Letters& letters, const std::string& text);
};

}  // namespace loramel
