#pragma once

#include "core/prefs/player_pref_keys.h"
#include "payloads/reward_info.h"

namespace loramel {

// Turns granted minutes of a hint discount into a stored end time.
//
// Beside the end time stands a tracker: the minutes of a window that no level has started counting down yet. The
// level's discount display restarts the window from those minutes, so none are lost while the player is in the menu.
class ConsumableDiscountService {
 public:
  // Starts a window or lengthens the running one. Answers false, doing nothing, for an item that is no discount.
  bool HandleDiscountIncrease(ItemType itemType, int minutes);

  // The keys of a discount's end time and tracker. Both throw for any other item.
  static PlayerPrefKeys MatchItemTypeWithPrefKey(ItemType itemType);
  static PlayerPrefKeys GetDiscountTrackerPref(ItemType itemType);
};

}  // namespace loramel
