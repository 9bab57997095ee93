#pragma once

#include "core/modules/submodule.h"

namespace loramel {

// Counts the levels that are finished on one day, and keeps the best count for the profile.
class LevelStreakSubmodule final : public Submodule {
 public:
  void OnLevelEnd();
};

}  // namespace loramel
