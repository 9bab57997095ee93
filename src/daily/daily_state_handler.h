#pragma once

#include "core/modules/submodule_holder.h"
#include "level/screen/game_state.h"

namespace loramel {

// Switches the parts of the daily screen that the player deals with on and off, by the state that it is in.
class DailyStateHandler final : public BaseStateHandler {
 public:
  explicit DailyStateHandler(SubmoduleHolder& submodules) : _submodules(submodules) {}

 private:
  void HandleStateChange() override;

  SubmoduleHolder& _submodules;
};

}  // namespace loramel
