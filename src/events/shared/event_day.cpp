/*
 * Works out the time left until midnight, and stores or compares the current day as text, all by
 * the clock of DateTimeExtensions.
 */
#include "events/shared/event_day.h"

#include "core/clock/date_time_extensions.h"
#include "core/prefs/player_prefs_manager.h"

namespace loramel {
namespace {

constexpr size_t CENTURY_DIGITS = 2;

// Drops the first two digits of the year: 2031-04-09 becomes 31-04-09.
std::string TodayText() { return DateTimeExtensions::Today().ToString("yyyy-MM-dd").substr(CENTURY_DIGITS); }

}  // namespace

TimeSpan GetTimeUntilTomorrow() { return TimeSpan::FromDays(1) - DateTimeExtensions::Now().TimeOfDay(); }

bool IsStoredDayToday(PlayerPrefKeys key) { return PlayerPrefsManager::GetString(key) == TodayText(); }

void StoreToday(PlayerPrefKeys key) { PlayerPrefsManager::SetString(key, TodayText()); }

}  // namespace loramel
