/*
 * Lets swipes, header and rewarded offer be active in the idle state alone.
 */
#include "daily/daily_state_handler.h"

#include "daily/header/daily_ui_submodule.h"
#include "level/rewarded_offer/in_game_rewarded_submodule.h"
#include "level/swipe/swipe_submodule.h"

namespace loramel {

void DailyStateHandler::HandleStateChange() {
  // At LEVEL_START the three flags keep their last values; any other state sets them all.
  if (CurrentState() == GameState::LEVEL_START) return;
  const bool isIdle = CurrentState() == GameState::IDLE;
  _submodules.GetSubmodule<SwipeSubmodule>().isActive = isIdle;
  _submodules.GetSubmodule<DailyUISubmodule>().isActive = isIdle;
  _submodules.GetSubmodule<InGameRewardedSubmodule>().isActive = isIdle;
}

}  // namespace loramel
