/*
 * Forwards the start and the end of a swipe to the tutorial submodule, and nothing more.
 */
#include "level/callbacks/swipe_submodule_callbacks.h"

#include "level/tutorial/game_tutorial_submodule.h"

namespace loramel {

void SwipeSubmoduleCallbacks::OnSwipeStarted() { Get<GameTutorialSubmodule>().OnSwipeStarted(); }

void SwipeSubmoduleCallbacks::OnSwipeEnded() { Get<GameTutorialSubmodule>().OnSwipeEnded(); }

}  // namespace loramel
