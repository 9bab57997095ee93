/*
 * Spreads the outcome of a checked swipe to the submodules, with an event first for the three that
 * bring no new word. A found word is left to the derived screen, and an extra word goes on to its
 * own controller.
 */
#include "level/screen/base_word_callbacks.h"

#include "core/services/event_bus.h"
#include "level/board/board_submodule.h"
#include "level/extra_words/extra_word_controller_submodule.h"
#include "level/preview/preview_submodule.h"
#include "level/statistics/level_statistic_submodule.h"
#include "payloads/feedback.h"
#include "payloads/level.h"

namespace loramel {

WordControllerSubmoduleProperties BaseWordCallbacks::Properties() {
  return {
      .WordFound = CallTo(*this, &BaseWordCallbacks::WordFound),
      .WordFoundAgain = CallTo(*this, &BaseWordCallbacks::WordFoundAgain),
      .WordFailed = CallTo(*this, &BaseWordCallbacks::WordFailed),
      .InvalidWord = CallTo(*this, &BaseWordCallbacks::InvalidWord),
      .ExtraWordFound = CallTo(*this, &BaseWordCallbacks::ExtraWordSubmitted),
  };
}

void BaseWordCallbacks::WordFoundAgain(const std::shared_ptr<Word>& word) {
  Fire<WordFoundAgainEvent>();
  Get<PreviewSubmodule>().OnInvalidWord();
  Get<BoardSubmodule>().OnInvalidWord();
  ShowWordFoundAgain(*word);
}

// The one outcome here that counts in the statistics as a failure. A swipe of two letters is below
// SHORTEST_WORD and goes to InvalidWord instead.
void BaseWordCallbacks::WordFailed() {
  Fire<WordFailedEvent>();
  Get<BoardSubmodule>().OnWordFailed();
  Get<PreviewSubmodule>().OnWordFailed();
  Get<ExtraWordControllerSubmodule>().OnWordFailed();
  Get<LevelStatisticSubmodule>().OnWordFailed();
}

void BaseWordCallbacks::InvalidWord() {
  Fire<WordInvalidEvent>();
  Get<PreviewSubmodule>().OnInvalidWord();
  Get<BoardSubmodule>().OnInvalidWord();
  Get<ExtraWordControllerSubmodule>().OnInvalidWord();
}

// Not yet settled here: the controller's answer comes back through BaseExtraWordCallbacks, as new,
// found again or full.
void BaseWordCallbacks::ExtraWordSubmitted(const Letters& letters, const std::string& text) {
  Get<ExtraWordControllerSubmodule>().OnExtraWordSubmitted(letters, text);
}

}  // namespace loramel
