/*
 * Turns each result of the extra-word controller into calls on the submodules it concerns.
 * Preview, board and header hear of all three outcomes of a word, but a new word alone is also
 * saved, counted in the statistics and announced as an event. The header and the tutorial come
 * from the derived screen.
 */
#include "level/screen/base_extra_word_callbacks.h"

#include "core/services/event_bus.h"
#include "level/board/board_submodule.h"
#include "level/header/base_ui_submodule.h"
#include "level/hints/hint_reminder_submodule.h"
#include "level/preview/preview_submodule.h"
#include "level/save/level_save_submodule.h"
#include "level/statistics/level_statistic_submodule.h"
#include "payloads/level.h"
#include "widgets/messages/toast_message_service.h"

namespace loramel {

ExtraWordControllerSubmoduleProperties BaseExtraWordCallbacks::Properties() {
  return {
      .OnExtraWordFound = CallTo(*this, &BaseExtraWordCallbacks::OnExtraWordFound),
      .ExtraWordFoundAgain = CallTo(*this, &BaseExtraWordCallbacks::ExtraWordFoundAgain),
      .ExtraWordsFull = CallTo(*this, &BaseExtraWordCallbacks::ExtraWordsFull),
      .ShowToast = CallTo(*this, &BaseExtraWordCallbacks::ShowToast),
  };
}

void BaseExtraWordCallbacks::OnExtraWordFound(const Letters& letters, const std::string& text) {
  Get<PreviewSubmodule>().OnExtraWord();
  Get<BoardSubmodule>().OnExtraWord(letters);
  Get<LevelSaveSubmodule>().OnExtraWordFound(text);
  GetHeader().OnExtraWordFound();
  Get<LevelStatisticSubmodule>().OnExtraWordFound();
  Get<HintReminderSubmodule>().OnExtraWordFound();
  Fire<ExtraWordFoundEvent>();
}

// The word was recorded when it was first found, so neither the save nor the statistics are told
// again.
void BaseExtraWordCallbacks::ExtraWordFoundAgain() {
  Get<PreviewSubmodule>().OnExtraWordFoundAgain();
  Get<BoardSubmodule>().OnExtraWordFoundAgain();
  GetHeader().OnExtraWordFoundAgain();
}

void BaseExtraWordCallbacks::ExtraWordsFull() {
  Get<PreviewSubmodule>().OnExtraWordsFull();
  Get<BoardSubmodule>().OnExtraWordsFull();
  GetHeader().OnExtraWordsFull();
  OfferExtraWordTutorial();
}

void BaseExtraWordCallbacks::ShowToast(const std::string& message) {
  // The qualified name reaches the free function; without it the call would find this method and
  // recurse.
  if (!IsHardTutorialActive()) loramel::ShowToast(message);
}

}  // namespace loramel
