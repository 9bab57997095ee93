/*
 * Stores the played days as a list next to the month they belong to. Reading, marking and
 * restoring all go through RollMonth, so that days of another month are not taken for this
 * month's.
 */
#include "daily/bookkeeping/daily_calendar.h"

#include <algorithm>

#include "core/clock/date_time_extensions.h"
#include "core/prefs/player_prefs_manager.h"
#include "economy/stored_list.h"
#include "engine/base/strings.h"

namespace loramel {
namespace {

constexpr StoredList PLAYED_DAYS(PlayerPrefKeys::DAILY_PLAYED_DAYS);
constexpr int LONGEST_MONTH = 31;

bool IsDayOfMonth(int day) { return day >= 1 && day <= LONGEST_MONTH; }

void AddDay(int day) {
  if (IsDayOfMonth(day)) PLAYED_DAYS.AppendIfMissing(std::to_string(day));
}

}  // namespace

void daily_calendar::RollMonth() {
  const int month = DateTimeExtensions::Now().Month();
  const int storedMonth = PlayerPrefsManager::GetInt(PlayerPrefKeys::DAILY_LAST_MONTH);
  if (storedMonth == month) return;
  // A stored month of 0 means that none was recorded yet; the list is then kept and only gets its
  // month.
  if (storedMonth != 0) PlayerPrefsManager::DeleteKey(PlayerPrefKeys::DAILY_PLAYED_DAYS);
  PlayerPrefsManager::SetInt(PlayerPrefKeys::DAILY_LAST_MONTH, month);
}

bool daily_calendar::IsPlayed(int day) {
  RollMonth();
  return IsDayOfMonth(day) &&
         std::ranges::any_of(PLAYED_DAYS.GetItems(), [day](const std::string& item) { return ParseInt(item) == day; });
}

void daily_calendar::MarkPlayed(int day) {
  RollMonth();
  AddDay(day);
}

void daily_calendar::Restore(std::string_view monthData) {
  const auto items = Split(monthData, "|");
  if (const auto month = ParseInt(items[0])) PlayerPrefsManager::SetInt(PlayerPrefKeys::DAILY_LAST_MONTH, *month);
  if (items.size() > 1) {
    PLAYED_DAYS.Clear();
    for (const std::string& day : Split(items[1], ",")) AddDay(ParseInt(day).value_or(0));
  }
  // Comes after the saved month and days are stored: "5|3,4,7" restored in June is recognized as
  // May's and emptied.
  RollMonth();
}

}  // namespace loramel
