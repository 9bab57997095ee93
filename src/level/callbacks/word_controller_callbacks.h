#pragma once

#include "level/board/letter.h"
#include "level/screen/submodule_callbacks.h"

namespace loramel {

// Passes on the five outcomes of a swipe.
class WordControllerCallbacks final : public SubmoduleCallbacks {
 public:
  using SubmoduleCallbacks::SubmoduleCallbacks;

  void WordFound(const std::shared_ptr<Word>& word);
  void WordFoundAgain(const std::shared_ptr<Word>& word);
  void WordFailed();
  void InvalidWord();
  void ExtraWordSubmitted(const Letters& letters, const std::string& text);
};

}  // namespace loramel
