#pragma once

#include "core/modules/module.h"
#include "level/board/board_submodule.h"

namespace loramel {

class BaseExtraWordCallbacks;
class BaseStateHandler;
class BaseSwipeCallbacks;
class BaseWordCallbacks;
class HintSubmoduleCallbacks;
struct PlayComponentHolder;
struct PlayUIHolder;

// What the level's module and the daily puzzle's build alike: the submodules that play on any board. Each screen adds
// its own between and after them, in the order they are to be reset and destroyed.
class PlayModule : public Module {
 protected:
  template <class T>
  T& Get() const {
    return submoduleHolder.GetSubmodule<T>();
  }

  // The swipe, its bubble, the hints and the check of a swiped word: the first that a screen adds.
  void AddInputSubmodules(const PlayComponentHolder& components, BaseSwipeCallbacks& swipe,
                          HintSubmoduleCallbacks& hints, BaseWordCallbacks& words);
  // The second hint, the extra words and the video offer, which come once the screen's header stands.
  void AddAssistSubmodules(const PlayComponentHolder& components, const PlayUIHolder& ui,
                           BaseStateHandler& stateHandler, HintSubmoduleCallbacks& hints,
                           BaseExtraWordCallbacks& extraWords);

  // The rectangles and buttons that the board needs on either screen; the rest is each screen's own.
  static BoardSubmoduleProperties BoardProperties(const PlayComponentHolder& components, const PlayUIHolder& ui);
};

}  // namespace loramel
