#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/clock/time_span.h"

namespace loramel {

// A date and time as the device's clock shows it, in ticks of 100 ns since the start of the year 1.
// The default is the earliest date. Arithmetic stops at the ends of the years 1 to 9999.
class DateTime {
 public:
  constexpr DateTime() = default;
  explicit DateTime(int64_t ticks);
  // Throws when there is no such date or time.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  // The device's own time. Game rules read `DateTimeExtensions::Now` instead.
  static DateTime DeviceNow();
  static DateTime FromUnixTime(int64_t seconds);
  // The local time at which a clock in UTC shows `utc`.
  static DateTime FromUniversalTime(DateTime utc);
  // Nothing unless the whole text matches the pattern (see `ToString`) and names a real date.
  static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);
  static int DaysInMonth(int year, int month);

  int64_t Ticks() const { return _ticks; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  // 1 on the first of January.
  int DayOfYear() const;
  int DaysInMonth() const { return DaysInMonth(Year(), Month()); }
  // Midnight at the start of the day.
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TICKS_PER_DAY); }

  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

  // What a clock in UTC shows at this local time.
  DateTime ToUniversalTime() const;
  int64_t ToUnixTime() const;
  int64_t ToUnixTimeMilliSeconds() const;

  // In the pattern, yyyy, MM, dd, HH, mm, ss and fffffff stand for zero-filled fields; the rest stands for itself.
  std::string ToString(std::string_view pattern) const;

  DateTime operator+(TimeSpan span) const { return DateTime(_ticks + span.Ticks()); }
  DateTime operator-(TimeSpan span) const { return DateTime(_ticks - span.Ticks()); }
  TimeSpan operator-(DateTime earlier) const { return TimeSpan(_ticks - earlier._ticks); }
  auto operator<=>(const DateTime&) const = default;

 private:
  int64_t _ticks = 0;
};

}  // namespace loramel
