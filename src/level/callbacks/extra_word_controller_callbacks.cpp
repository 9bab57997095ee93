/*
 * Answers the extra words' questions and requests by looking up the level's header and tutorial
 * submodules on each call.
 */
#include "level/callbacks/extra_word_controller_callbacks.h"

#include "level/header/game_ui_submodule.h"
#include "level/tutorial/game_tutorial_submodule.h"

namespace loramel {

BaseUISubmodule& ExtraWordControllerCallbacks::GetHeader() const { return Get<GameUISubmodule>(); }

void ExtraWordControllerCallbacks::OfferExtraWordTutorial() { Get<GameTutorialSubmodule>().OfferExtraWordTutorial(); }

// Here the hard tutorial is the word tutorial, and no other counts.
bool ExtraWordControllerCallbacks::IsHardTutorialActive() const {
  return Get<GameTutorialSubmodule>().IsWordTutorialActive();
}

}  // namespace loramel
