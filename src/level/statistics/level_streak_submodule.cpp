/*
 * Starts the count over when the stored day is not today's, then raises it and, if it is beaten,
 * the best count.
 */
#include "level/statistics/level_streak_submodule.h"

#include "core/clock/date_time_extensions.h"
#include "core/prefs/player_prefs_manager.h"

namespace loramel {

void LevelStreakSubmodule::OnLevelEnd() {
  using enum PlayerPrefKeys;
  using Prefs = PlayerPrefsManager;

  const int today = DateTimeExtensions::Today().Day();
  if (Prefs::GetInt(LAST_LEVEL_STREAK_DAY) != today) Prefs::SetInt(CURRENT_LEVEL_STREAK_COUNT, 0);
  Prefs::IncreaseInt(CURRENT_LEVEL_STREAK_COUNT);
  // Read after the increase, so the first level of a day already counts as 1 against the best.
  Prefs::SetInt(MAX_LEVEL_STREAK_COUNT,
                std::max(Prefs::GetInt(MAX_LEVEL_STREAK_COUNT), Prefs::GetInt(CURRENT_LEVEL_STREAK_COUNT)));
  Prefs::SetInt(LAST_LEVEL_STREAK_DAY, today);
}

}  // namespace loramel
