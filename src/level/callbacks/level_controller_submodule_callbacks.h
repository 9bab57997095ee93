#pragma once

#include "level/screen/submodule_callbacks.h"

namespace loramel {

// Starts the end of a level that has nothing left to find.
class LevelControllerSubmoduleCallbacks final : public SubmoduleCallbacks {
 public:
  using SubmoduleCallbacks::SubmoduleCallbacks;

  void OnLevelEnd();
  void OnKeyWordLevelEnd(bool keyWordTriggered);
};

}  // namespace loramel
