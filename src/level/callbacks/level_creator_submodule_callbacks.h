#pragma once

#include "level/screen/submodule_callbacks.h"

namespace loramel {

struct Level;

// Hands a new level to every submodule.
class LevelCreatorSubmoduleCallbacks final : public SubmoduleCallbacks {
 public:
  using SubmoduleCallbacks::SubmoduleCallbacks;

  void OnLevelCreated(const Level& level);
};

}  // namespace loramel
