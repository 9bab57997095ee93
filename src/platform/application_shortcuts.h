#pragma once

#include "engine/tween/routine.h"

namespace loramel {

// Where a shortcut asks the game to begin.
enum class ShortcutTarget { NONE, LEVEL, DAILY };

// The three shortcuts that the game offers to the launcher.
class ApplicationShortcuts : public Owner {
 public:
  // What the shortcut that started this run asks for. Only the first call can answer anything but NONE.
  ShortcutTarget ConsumePendingShortcut();
  // Publishes them once for each version and language, when the game has settled and has the player's attention.
  void PushShortcuts();

 private:
  Routine PushShortcutsRoutine(std::string contentKey);
  Routine WaitForStableFocus();

  bool _hasFocus = true;
};

}  // namespace loramel
