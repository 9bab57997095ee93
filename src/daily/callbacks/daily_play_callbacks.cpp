/*
 * Carries swipes, found words, hints and board events from the submodule that notices them to the
 * daily submodules that react. A found word takes the longest path: it is announced as an event,
 * then goes to the board, the save, the quote and the others, and reaches the level controller at
 * the end. The remaining methods mostly forward a single call or name the daily header.
 */
#include "daily/callbacks/daily_play_callbacks.h"

#include "core/services/event_bus.h"
#include "daily/header/daily_ui_submodule.h"
#include "daily/quote/daily_word_display_submodule.h"
#include "daily/tutorial/daily_tutorial_submodule.h"
#include "level/board/board_submodule.h"
#include "level/hints/hint_reminder_submodule.h"
#include "level/hints/second_hint_submodule.h"
#include "level/preview/preview_submodule.h"
#include "level/rewarded_offer/in_game_rewarded_submodule.h"
#include "level/rules/level_controller_submodule.h"
#include "level/save/level_save_submodule.h"
#include "level/statistics/level_statistic_submodule.h"
#include "payloads/level.h"
#include "wordsearch/levels/word.h"

namespace loramel {

void DailySwipeSubmoduleCallbacks::OnSwipeStarted() { Get<DailyTutorialSubmodule>().OnSwipeStarted(); }

void DailySwipeSubmoduleCallbacks::OnSwipeEnded() { Get<DailyTutorialSubmodule>().OnSwipeEnded(); }

void DailyWordControllerCallbacks::WordFound(const std::shared_ptr<Word>& word) {
  Fire(WordFoundEvent{word->word, word->direction, static_cast<int>(word->letters.size()), word->wordType,
                      GameMode::DAILY});
  Get<BoardSubmodule>().OnWordFound(word);
  // The word is handed to the save before the level controller gets the chance to end the part.
  Get<LevelSaveSubmodule>().OnWordFound(*word);
  Get<DailyTutorialSubmodule>().OnWordFound();
  Get<PreviewSubmodule>().OnWordFound(word->foundReverse);
  Get<DailyWordDisplaySubmodule>().OnWordFound(*word);
  Get<ExtraWordControllerSubmodule>().OnWordFound();
  // This count is read before the level controller is told of the word further down.
  Get<InGameRewardedSubmodule>().OnWordFound(Get<LevelControllerSubmodule>().GetWordLeftCount());
  Get<LevelStatisticSubmodule>().OnWordFound(word->wordIndex);
  Get<HintReminderSubmodule>().OnWordFound();
  // Last, because it may end the part.
  Get<LevelControllerSubmodule>().WordFound(*word);
}

void DailyWordControllerCallbacks::ShowWordFoundAgain(const Word& word) {
  Get<DailyWordDisplaySubmodule>().OnWordFoundAgain(word);
}

// Gives the shared extra-word code the daily screen's header to work with.
BaseUISubmodule& DailyExtraWordControllerCallbacks::GetHeader() const { return Get<DailyUISubmodule>(); }

void DailyExtraWordControllerCallbacks::OfferExtraWordTutorial() {
  Get<DailyTutorialSubmodule>().OfferExtraWordTutorial();
}

BaseUISubmodule& DailyHintSubmoduleCallbacks::GetHeader() const { return Get<DailyUISubmodule>(); }

void DailyHintSubmoduleCallbacks::ShowWordHinted(const Word& word) {
  Get<DailyWordDisplaySubmodule>().OnWordHinted(word);
}

// Swiping and the second hint both work on the letters, so they get the board once these exist.
// The float goes unused here.
void DailyBoardSubmoduleCallbacks::OnLettersCreated(const LetterBoard& board, float) {
  Get<SwipeSubmodule>().OnBoardCreated(board);
  Get<SecondHintSubmodule>().OnLettersCreated(board);
}

// The extra-word tutorial can be offered from here as well as by the extra-word controller's
// callbacks.
void DailyBoardSubmoduleCallbacks::OnExtraWordHit() {
  Get<DailyUISubmodule>().OnExtraWordHit();
  Get<DailyTutorialSubmodule>().OfferExtraWordTutorial();
}

}  // namespace loramel
