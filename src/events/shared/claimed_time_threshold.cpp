/*
 * Keeps one moment as ISO text in the preferences and as a cached date; the stored text alone
 * decides whether it is set, and the cache spares HasPassed from parsing the text at every call.
 */
#include "events/shared/claimed_time_threshold.h"

#include "core/clock/date_time_extensions.h"
#include "core/prefs/player_prefs_manager.h"

namespace loramel {
namespace {

constexpr TimeSpan STAY = TimeSpan::FromHours(2);
constexpr TimeSpan STAY_WHEN_UNREADABLE = TimeSpan::FromMinutes(5);

DateTime ParseMoment(const std::string& text) { return DateTimeExtensions::ToDateTime(text, DateTimeSaveFormat::ISO); }

}  // namespace

bool ClaimedTimeThreshold::IsSet() const { return !PlayerPrefsManager::GetString(_key).empty(); }

bool ClaimedTimeThreshold::HasPassed() const {
  if (!IsSet()) return false;
  const DateTime now = DateTimeExtensions::Now();
  // The fallback is cached too, so it stays five minutes after the first question instead of
  // moving on with each call.
  if (!_cachedDate) _cachedDate = PlayerPrefsManager::Parse(_key, ParseMoment).value_or(now + STAY_WHEN_UNREADABLE);
  return now >= *_cachedDate;
}

void ClaimedTimeThreshold::Set() {
  _cachedDate = DateTimeExtensions::Now() + STAY;
  PlayerPrefsManager::SetString(_key, DateTimeExtensions::DateTimeToString(*_cachedDate, DateTimeSaveFormat::ISO));
}

void ClaimedTimeThreshold::Clear() {
  _cachedDate.reset();
  PlayerPrefsManager::SetString(_key, "");
}

}  // namespace loramel
