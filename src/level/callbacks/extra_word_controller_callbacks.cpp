#include "level/callbacks/extra_word_controller_callbacks.h"

#include "core/services/event_bus.h"
#include "level/board/board_submodule.h"
#include "level/header/game_ui_submodule.h"
#include "level/hints/hint_reminder_submodule.h"
#include "level/preview/preview_submodule.h"
#include "level/save/level_save_submodule.h"
#include "level/statistics/level_statistic_submodule.h"
#include "level/tutorial/game_tutorial_submodule.h"
#include "payloads/level.h"
#include "widgets/messages/toast_message_service.h"

namespace loramel {

void ExtraWordControllerCallbacks::OnExtraWordFound(const Letters& letters, const std::string& text) {
  Get<PreviewSubmodule>().OnExtraWord();
  Get<BoardSubmodule>().OnExtraWord(letters);
  Get<LevelSaveSubmodule>().OnExtraWordFound(text);
  Get<GameUISubmodule>().OnExtraWordFound();
  Get<LevelStatisticSubmodule>().OnExtraWordFound();
  Get<HintReminderSubmodule>().OnExtraWordFound();
  Fire<ExtraWordFoundEvent>();
}

void ExtraWordControllerCallbacks::ExtraWordFoundAgain() {
  Get<PreviewSubmodule>().OnExtraWordFoundAgain();
  Get<BoardSubmodule>().OnExtraWordFoundAgain();
  Get<GameUISubmodule>().OnExtraWordFoundAgain();
}

void ExtraWordControllerCallbacks::ExtraWordsFull() {
  Get<PreviewSubmodule>().OnExtraWordsFull();
  Get<BoardSubmodule>().OnExtraWordsFull();
  Get<GameUISubmodule>().OnExtraWordsFull();
  Get<GameTutorialSubmodule>().OfferExtraWordTutorial();
}

void ExtraWordControllerCallbacks::ShowToast(const std::string& message) {
  if (!Get<GameTutorialSubmodule>().IsWordTutorialActive()) loramel::ShowToast(message);
}

}  // namespace loramel
