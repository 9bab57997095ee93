/*
 * Spreads the news of a found word through the level: the tutorial hears first, then the event
 * bus, then the board and the other submodules, and the level controller at the end. A word swiped
 * again takes a much shorter path and reaches only the word display.
 */
#include "level/callbacks/word_controller_callbacks.h"

#include "core/services/event_bus.h"
#include "level/board/board_submodule.h"
#include "level/extra_words/extra_word_controller_submodule.h"
#include "level/hints/hint_reminder_submodule.h"
#include "level/level_types/hint_attack_level_submodule.h"
#include "level/preview/preview_submodule.h"
#include "level/rewarded_offer/in_game_rewarded_submodule.h"
#include "level/rules/level_controller_submodule.h"
#include "level/save/level_save_submodule.h"
#include "level/statistics/level_statistic_submodule.h"
#include "level/tutorial/game_tutorial_submodule.h"
#include "level/word_list/word_display_submodule.h"
#include "payloads/level.h"
#include "wordsearch/levels/word.h"

namespace loramel {

void WordControllerCallbacks::WordFound(const std::shared_ptr<Word>& word) {
  Get<GameTutorialSubmodule>().OnWordFound();
  // The length sent is the number of letters in the word's letter list, not the byte length of its
  // text.
  Fire(WordFoundEvent{word->word, word->direction, static_cast<int>(word->letters.size()), word->wordType,
                      GameMode::NORMAL});
  // The board gets the shared pointer itself and can keep the word alive; the others get a
  // reference, a single value or nothing.
  Get<BoardSubmodule>().OnWordFound(word);
  Get<HintAttackLevelSubmodule>().OnWordFound(*word);
  Get<LevelSaveSubmodule>().OnWordFound(*word);
  Get<PreviewSubmodule>().OnWordFound(word->foundReverse);
  Get<WordDisplaySubmodule>().OnWordFound(*word);
  Get<LevelStatisticSubmodule>().OnWordFound(word->wordIndex);
  Get<ExtraWordControllerSubmodule>().OnWordFound();
  // This count is taken before the level controller is told of the word.
  Get<InGameRewardedSubmodule>().OnWordFound(Get<LevelControllerSubmodule>().GetWordLeftCount());
  Get<HintReminderSubmodule>().OnWordFound();
  // Last, because it may end the level.
  Get<LevelControllerSubmodule>().WordFound(*word);
}

void WordControllerCallbacks::ShowWordFoundAgain(const Word& word) {
  Get<WordDisplaySubmodule>().OnWordFoundAgain(word);
}

}  // namespace loramel
