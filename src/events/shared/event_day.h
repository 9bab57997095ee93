#pragma once

#include "core/clock/time_span.h"
#include "core/prefs/player_pref_keys.h"

// For the live events that start over at each midnight of the game clock.
namespace loramel {

TimeSpan GetTimeUntilTomorrow();

// A day is stored as "yy-MM-dd". Any other day counts as a new one, an earlier one too.
bool IsStoredDayToday(PlayerPrefKeys key);
void StoreToday(PlayerPrefKeys key);

}  // namespace loramel
