#include "level/callbacks/board_submodule_callbacks.h"

#include "core/services/event_bus.h"
#include "level/header/game_ui_submodule.h"
#include "level/swipe/swipe_submodule.h"
#include "payloads/feedback.h"

namespace loramel {

void BoardSubmoduleCallbacks::OnLettersCreated(const LetterBoard& board, float /*fontSize*/) {
  Get<SwipeSubmodule>().OnBoardCreated(board);
}

void BoardSubmoduleCallbacks::OnExtraWordHit() {
  Get<GameUISubmodule>().OnExtraWordHit();
  Fire<ExtraWordHitEvent>();
}

}  // namespace loramel
