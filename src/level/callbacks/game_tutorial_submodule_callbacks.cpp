/*
 * Carries out what the tutorials ask for by calling the submodule concerned, looked up on each
 * call. The button handlers lead to the hint, second hint, shuffle and extra word actions
 * themselves, and the word tutorial limits swiping while it runs.
 */
#include "level/callbacks/game_tutorial_submodule_callbacks.h"

#include "core/prefs/player_prefs_manager.h"
#include "level/board/board_submodule.h"
#include "level/header/game_ui_submodule.h"
#include "level/hints/hint_controller_submodule.h"
#include "level/hints/hint_reminder_submodule.h"
#include "level/hints/second_hint_submodule.h"
#include "level/swipe/swipe_submodule.h"
#include "level/word_list/word_display_submodule.h"
#include "wordsearch/levels/word.h"

namespace loramel {

// Must be paired with WordTutorialEnded, which lifts the limit; until then only this word's
// letters are left enabled.
void GameTutorialSubmoduleCallbacks::WordTutorialStarted(const Word& word) {
  Get<SwipeSubmodule>().DisableLettersExcept(word.letters);
}

void GameTutorialSubmoduleCallbacks::WordTutorialEnded() { Get<SwipeSubmodule>().ResetDisabledLetters(); }

void GameTutorialSubmoduleCallbacks::OnTutorialOpened() { Get<SwipeSubmodule>().OnTutorialOpened(); }

void GameTutorialSubmoduleCallbacks::OnHintTutorialButtonClicked() {
  Get<HintControllerSubmodule>().OnHintButtonClicked();
}

void GameTutorialSubmoduleCallbacks::OnSecondHintTutorialButtonClicked() {
  Get<SecondHintSubmodule>().OnSecondHintButtonClicked();
}

void GameTutorialSubmoduleCallbacks::OnShuffleButtonClicked() {
  // The use is counted here, before the board is asked to shuffle.
  PlayerPrefsManager::IncreaseInt(PlayerPrefKeys::SHUFFLE_USE_COUNT);
  Get<BoardSubmodule>().ShuffleButtonClicked();
}

void GameTutorialSubmoduleCallbacks::OnExtraWordButtonClicked() { Get<GameUISubmodule>().OpenExtraWordPopup(); }

// The reminder and the key word's wave wait for this call, made once the level's entry is
// complete.
void GameTutorialSubmoduleCallbacks::OnLevelEntryComplete() {
  Get<HintReminderSubmodule>().OnLevelEntryComplete();
  Get<WordDisplaySubmodule>().PlayKeyWordIntroWave();
}

}  // namespace loramel
