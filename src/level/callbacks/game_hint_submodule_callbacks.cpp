/*
 * Looks up the level's header for the hints and passes each hinted word on to the word list.
 */
#include "level/callbacks/game_hint_submodule_callbacks.h"

#include "level/header/game_ui_submodule.h"
#include "level/word_list/word_display_submodule.h"

namespace loramel {

BaseUISubmodule& GameHintSubmoduleCallbacks::GetHeader() const { return Get<GameUISubmodule>(); }

void GameHintSubmoduleCallbacks::ShowWordHinted(const Word& word) { Get<WordDisplaySubmodule>().OnWordHinted(word); }

}  // namespace loramel
