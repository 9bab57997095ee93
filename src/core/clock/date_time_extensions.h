#pragma once

#include "core/clock/date_time.h"
#include "core/prefs/player_pref_keys.h"

namespace loramel {

enum class DateTimeSaveFormat {
  ISO,   // 2027-03-01T09:00:00.0000000+03:00
  UTC,   // 2027-03-01 06:00:00
  UNIX,  // 1803880800
};

// The game clock, which every rule about days and times reads: the device's local time plus the debug panel's offset.
class DateTimeExtensions {
 public:
  static DateTime Now() { return GetCurrentDateWithAddedTime(DateTime::DeviceNow()); }
  static DateTime Today() { return Now().Date(); }
  static DateTime GetCurrentDateWithAddedTime(DateTime time);
  static void AddToDate(int days, int hours, int minutes);

  // Monday is 0 and Sunday is 6.
  static int GetDayOfWeek(DateTime time);
  static bool IsWeekend(DateTime time) { return GetDayOfWeek(time) > 4; }
  static int GetIsoWeekOfYear(DateTime date);
  static DateTime GetStartOfCurrentMonday();
  static DateTime GetStartOfNextMonday() { return GetStartOfCurrentMonday().AddDays(7); }

  // "5,3,2025": how a feature that acts once a day remembers the day.
  static std::string GetDayString(DateTime time = Now());

  static std::string DateTimeToString(DateTime time, DateTimeSaveFormat format);
  // Always a local time. The empty text is the earliest date; a malformed one throws.
  static DateTime ToDateTime(std::string_view text, DateTimeSaveFormat format);
  // The time stored under the key. The earliest date when it is absent, or unreadable, which is reported.
  static DateTime GetStored(PlayerPrefKeys key, DateTimeSaveFormat format);
};

}  // namespace loramel
