#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>

namespace loramel {

// A signed length of time, in ticks of 100 ns.
class TimeSpan {
 public:
  static constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
  static constexpr int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
  static constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
  static constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
  static constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}

  static constexpr TimeSpan FromDays(double days) { return From(days, TICKS_PER_DAY); }
  static constexpr TimeSpan FromHours(double hours) { return From(hours, TICKS_PER_HOUR); }
  static constexpr TimeSpan FromMinutes(double minutes) { return From(minutes, TICKS_PER_MINUTE); }
  static constexpr TimeSpan FromSeconds(double seconds) { return From(seconds, TICKS_PER_SECOND); }

  constexpr int64_t Ticks() const { return _ticks; }

  // The fields of "2 days 03:04:05", each cut towards zero.
  constexpr int Days() const { return static_cast<int>(_ticks / TICKS_PER_DAY); }
  constexpr int Hours() const { return static_cast<int>(_ticks / TICKS_PER_HOUR % 24); }
  constexpr int Minutes() const { return static_cast<int>(_ticks / TICKS_PER_MINUTE % 60); }
  constexpr int Seconds() const { return static_cast<int>(_ticks / TICKS_PER_SECOND % 60); }

  constexpr double TotalDays() const { return static_cast<double>(_ticks) / TICKS_PER_DAY; }
  constexpr double TotalHours() const { return static_cast<double>(_ticks) / TICKS_PER_HOUR; }
  constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TICKS_PER_MINUTE; }
  constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TICKS_PER_SECOND; }

  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
  constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  // Whole milliseconds, and no more than would cross the whole calendar, so that a wild number cannot overflow.
  static constexpr TimeSpan From(double count, int64_t ticksPerUnit) {
    constexpr double MOST_MILLISECONDS = 4e14;
    // Every unit is a whole number of milliseconds, so the quotient is exact.
    const double exact = count * (static_cast<double>(ticksPerUnit) / TICKS_PER_MILLISECOND);
    const double rounded = std::clamp(exact + (exact < 0 ? -0.5 : 0.5), -MOST_MILLISECONDS, MOST_MILLISECONDS);
    return TimeSpan(static_cast<int64_t>(rounded) * TICKS_PER_MILLISECOND);
  }

  int64_t _ticks = 0;
};

}  // namespace loramel
