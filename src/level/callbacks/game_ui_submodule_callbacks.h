#pragma once

#include "level/header/base_ui_submodule_callbacks.h"

namespace loramel {

// What a level's header does beyond the daily puzzle's.
class GameUISubmoduleCallbacks final : public BaseUISubmoduleCallbacks {
 public:
  using BaseUISubmoduleCallbacks::BaseUISubmoduleCallbacks;
};

}  // namespace loramel
