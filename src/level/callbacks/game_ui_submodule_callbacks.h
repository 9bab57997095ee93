#pragma once

#include "level/header/base_ui_submodule_callbacks.h"
#include "payloads/level_types.h"

namespace loramel {

struct GameUIHolder;

// What a level's header does beyond the daily puzzle's.
class GameUISubmoduleCallbacks final : public BaseUISubmoduleCallbacks {
 public:
  using BaseUISubmoduleCallbacks::BaseUISubmoduleCallbacks;

  void OnLevelTypeInfoButtonClicked(LevelType type, const GameUIHolder& uiHolder);
  void OnHomeButtonClicked() override;
  void OnShuffleButtonClicked() override;

 private:
  void OnExtraWordPopupClosed() override;
};

}  // namespace loramel
