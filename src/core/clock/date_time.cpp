/*
 * Converts between ticks, calendar fields, UTC, Unix time and text. Calendar work goes through
 * std::chrono days counted from the first day of the year 1, and the zone's offset comes from the
 * WallClock. Parsing and formatting share one table of field patterns, and both parsed and
 * constructed dates are checked in FromFields. Results built from ticks pass through the clamping
 * constructor, which keeps them inside the calendar.
 */
#include "core/clock/date_time.h"

#include <array>
#include <chrono>

#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/base/wall_clock.h"

namespace loramel {
namespace {

namespace chrono = std::chrono;

constexpr int LAST_YEAR = 9999;
constexpr chrono::sys_days FIRST_DAY = chrono::year(1) / 1 / 1;

constexpr int64_t TicksAt(chrono::sys_days day) { return (day - FIRST_DAY).count() * TimeSpan::TICKS_PER_DAY; }

// A default sys_days is 1 January 1970, so this is the distance from the start of the year 1 to
// the Unix epoch.
constexpr int64_t UNIX_EPOCH_TICKS = TicksAt(chrono::sys_days());
// The last tick of the year 9999, one before the year 10000 would begin.
constexpr int64_t MAX_TICKS = TicksAt(chrono::year(LAST_YEAR + 1) / 1 / 1) - 1;
constexpr int64_t TICKS_PER_MICROSECOND = 10;

// The order is shared by the unpacking in FromFields, the starting values in Parse and the list in
// ToString, so a change here has to be made in all of them. No pattern is the beginning of
// another, so the order of the search does not matter.
constexpr std::array<std::string_view, 7> FIELD_PATTERNS = {"yyyy", "MM", "dd", "HH", "mm", "ss", "fffffff"};
using Fields = std::array<int, FIELD_PATTERNS.size()>;

// The index of the field with which the pattern begins.
std::optional<size_t> LeadingField(std::string_view pattern) {
  for (size_t field = 0; field < FIELD_PATTERNS.size(); ++field) {
    if (pattern.starts_with(FIELD_PATTERNS[field])) return field;
  }
  return std::nullopt;
}

std::optional<DateTime> FromFields(const Fields& fields) {
  const auto [year, month, day, hour, minute, second, fraction] = fields;
  const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
  // The month is checked before DaysInMonth is asked about it. The fraction needs no check: seven
  // digits give at most 9,999,999 ticks, less than a second.
  if (!within(year, 1, LAST_YEAR) || !within(month, 1, 12) || !within(day, 1, DateTime::DaysInMonth(year, month)) ||
      !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
    return std::nullopt;
  }
  const int seconds = (hour * 60 + minute) * 60 + second;
  return DateTime(TicksAt(chrono::year(year) / month / day) + seconds * TimeSpan::TICKS_PER_SECOND + fraction);
}

chrono::year_month_day CalendarDate(int64_t ticks) { return FIRST_DAY + chrono::days(ticks / TimeSpan::TICKS_PER_DAY); }

// The offset belongs to a moment in UTC, not to a local time. The WallClock counts microseconds
// from 1970, so the ticks are first moved to that epoch and divided by ten.
TimeSpan UtcOffsetAt(DateTime utc) {
  const WallClock::Instant instant(chrono::microseconds((utc.Ticks() - UNIX_EPOCH_TICKS) / TICKS_PER_MICROSECOND));
  return TimeSpan(WallClock::Get().UtcOffset(instant).count() * TimeSpan::TICKS_PER_SECOND);
}

}  // namespace

// Keeps the ticks at zero or above, so the remainders that give the time of day are never
// negative. A day added to 31 December 9999 ends at the last tick of that year.
DateTime::DateTime(int64_t ticks) : _ticks(std::clamp<int64_t>(ticks, 0, MAX_TICKS)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const auto time = FromFields({year, month, day, hour, minute, second, 0});
  if (!time) Fail("DateTime: {}-{}-{} {}:{}:{} does not exist.", year, month, day, hour, minute, second);
  *this = *time;
}

DateTime DateTime::DeviceNow() {
  const int64_t microseconds = WallClock::Get().UtcNow().time_since_epoch().count();
  return FromUniversalTime(DateTime(UNIX_EPOCH_TICKS + microseconds * TICKS_PER_MICROSECOND));
}

DateTime DateTime::FromUnixTime(int64_t seconds) {
  return FromUniversalTime(DateTime(UNIX_EPOCH_TICKS).AddSeconds(static_cast<double>(seconds)));
}

DateTime DateTime::FromUniversalTime(DateTime utc) { return utc + UtcOffsetAt(utc); }

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
  // Each field is as wide as its pattern, so equal lengths are needed for a match. This also keeps
  // every index below inside the text.
  if (text.size() != pattern.size()) return std::nullopt;
  // Fields that the pattern does not name keep these values. "03:00" read as HH:mm becomes three
  // o'clock on the first day of the year 1, and its time of day is then the plain length.
  Fields fields = {1, 1, 1, 0, 0, 0, 0};
  for (size_t at = 0; at < pattern.size();) {
    if (const auto field = LeadingField(pattern.substr(at))) {
      const std::string_view digits = text.substr(at, FIELD_PATTERNS[*field].size());
      // Digits only, so that a sign or a blank cannot pass as part of a number.
      if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
      fields[*field] = ParseInt(digits).value();
      at += digits.size();
    } else if (text[at] == pattern[at]) {
      ++at;
    } else {
      return std::nullopt;
    }
  }
  return FromFields(fields);
}

int DateTime::DaysInMonth(int year, int month) {
  return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const { return static_cast<int>(CalendarDate(_ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).day())); }
// The first of January is zero days after itself, hence the one added.
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

// The zone's offset is known by UTC time, so a first guess finds on which side of a clock change this time lies.
DateTime DateTime::ToUniversalTime() const { return *this - UtcOffsetAt(*this - UtcOffsetAt(*this)); }

int64_t DateTime::ToUnixTime() const {
  // Both sides are cut to seconds before the subtraction. Ticks are never negative, so this rounds
  // down even before 1970: half a second before the epoch gives -1, not 0.
  return ToUniversalTime()._ticks / TimeSpan::TICKS_PER_SECOND - UNIX_EPOCH_TICKS / TimeSpan::TICKS_PER_SECOND;
}

int64_t DateTime::ToUnixTimeMilliSeconds() const {
  return (ToUniversalTime()._ticks - UNIX_EPOCH_TICKS) / TimeSpan::TICKS_PER_MILLISECOND;
}

std::string DateTime::ToString(std::string_view pattern) const {
  const int fraction = static_cast<int>(_ticks % TimeSpan::TICKS_PER_SECOND);
  const Fields fields = {Year(), Month(), Day(), Hour(), Minute(), Second(), fraction};
  std::string text;
  // Each step adds as many characters as it uses up of the pattern, so the length of the text is
  // also the position in the pattern.
  while (text.size() < pattern.size()) {
    const std::string_view rest = pattern.substr(text.size());
    if (const auto field = LeadingField(rest)) {
      text += fmt::format("{:0{}}", fields[*field], FIELD_PATTERNS[*field].size());
    } else {
      text += rest.front();
    }
  }
  return text;
}

}  // namespace loramel
