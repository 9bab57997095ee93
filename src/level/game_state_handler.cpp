/*
 * Switches four submodules on when the state is idle and off in every other state, such as a popup
 * or an animation.
 */
#include "level/game_state_handler.h"

#include "events/competitive/versus/banner/versus_notification_submodule.h"
#include "level/header/game_ui_submodule.h"
#include "level/rewarded_offer/in_game_rewarded_submodule.h"
#include "level/swipe/swipe_submodule.h"

namespace loramel {

void GameStateHandler::HandleStateChange() {
  const bool isIdle = CurrentState() == GameState::IDLE;
  _submodules.GetSubmodule<SwipeSubmodule>().isActive = isIdle;
  // BaseUISubmodule reads this flag at each press of a header button.
  _submodules.GetSubmodule<GameUISubmodule>().isActive = isIdle;
  _submodules.GetSubmodule<InGameRewardedSubmodule>().isActive = isIdle;
  _submodules.GetSubmodule<VersusNotificationSubmodule>().isActive = isIdle;
}

}  // namespace loramel
