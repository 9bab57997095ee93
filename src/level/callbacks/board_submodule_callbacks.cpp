/*
 * Hands each report from the board to the submodules that depend on it, holding no state of its
 * own.
 */
#include "level/callbacks/board_submodule_callbacks.h"

#include "core/services/event_bus.h"
#include "level/header/game_ui_submodule.h"
#include "level/hints/second_hint_submodule.h"
#include "level/swipe/swipe_submodule.h"
#include "level/tutorial/game_tutorial_submodule.h"
#include "level/word_list/word_display_submodule.h"
#include "payloads/feedback.h"

namespace loramel {

// Swiping and the second hint get the board itself, the word list only the font size of its
// letters.
void BoardSubmoduleCallbacks::OnLettersCreated(const LetterBoard& board, float fontSize) {
  Get<SwipeSubmodule>().OnBoardCreated(board);
  Get<SecondHintSubmodule>().OnLettersCreated(board);
  Get<WordDisplaySubmodule>().SetBoardFontSize(fontSize);
}

void BoardSubmoduleCallbacks::OnWordDisplayLineHeightCalculated(float lineHeight, int lineCount) {
  Get<WordDisplaySubmodule>().OnLineHeightCalculated(lineHeight, lineCount);
}

void BoardSubmoduleCallbacks::OnExtraWordHit() {
  Get<GameUISubmodule>().OnExtraWordHit();
  Get<GameTutorialSubmodule>().OfferExtraWordTutorial();
  // Fired last, after the header and the tutorial have been told directly.
  Fire<ExtraWordHitEvent>();
}

}  // namespace loramel
