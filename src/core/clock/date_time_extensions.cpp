/*
 * Supplies the game clock and the calendar rules built on it, and turns times into stored text and
 * back. The clock adds three stored offsets to a given time, so whatever calls Now follows a
 * change of them at once. Each save format has its own writer and reader, and the readers lead
 * back to the device's local time. GetStored joins the readers to the preferences and falls back
 * to the earliest date.
 */
#include "core/clock/date_time_extensions.h"

#include "core/prefs/player_prefs_manager.h"
#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/base/unicode.h"

namespace loramel {
namespace {

constexpr std::string_view ISO_PATTERN = "yyyy-MM-ddTHH:mm:ss.fffffff";
constexpr std::string_view UTC_PATTERN = "yyyy-MM-dd HH:mm:ss";
constexpr std::string_view OFFSET_PATTERN = "HH:mm";

std::string ToIsoString(DateTime time) {
  // Local time less UTC: 09:00 here and 06:00 in UTC give +03:00.
  const TimeSpan offset = time - time.ToUniversalTime();
  const char sign = offset < TimeSpan() ? '-' : '+';
  // The length of the offset is wrapped in a DateTime only to borrow its formatting. The sign is
  // written apart, because a DateTime cannot be negative.
  return time.ToString(ISO_PATTERN) + sign + DateTime(std::abs(offset.Ticks())).ToString(OFFSET_PATTERN);
}

std::optional<DateTime> ParseIso(std::string_view text) {
  const auto time = DateTime::Parse(text.substr(0, ISO_PATTERN.size()), ISO_PATTERN);
  if (!time) return std::nullopt;
  // The parse above succeeded, so the text is at least as long as the pattern and this cut stays
  // inside it.
  const std::string_view zone = text.substr(ISO_PATTERN.size());
  // Without a zone the text is taken as local time already.
  if (zone.empty()) return time;
  if (zone == "Z") return DateTime::FromUniversalTime(*time);

  const auto offset = DateTime::Parse(zone.substr(1), OFFSET_PATTERN);
  if (!offset || (zone[0] != '+' && zone[0] != '-')) return std::nullopt;
  // A zone with a plus is ahead of UTC, so its offset is taken away: 09:00+03:00 is 06:00 in UTC.
  // The result is then shown in the device's present zone, which may be another than the one in
  // the text.
  return DateTime::FromUniversalTime(zone[0] == '+' ? *time - offset->TimeOfDay() : *time + offset->TimeOfDay());
}

std::optional<DateTime> ParseUtc(std::string_view text) {
  const auto utc = DateTime::Parse(text, UTC_PATTERN);
  return utc ? std::optional(DateTime::FromUniversalTime(*utc)) : std::nullopt;
}

std::optional<DateTime> ParseUnix(std::string_view text) {
  // The first and last whole seconds of the years 1 to 9999. A number outside them is refused
  // here, since DateTime would silently clamp it.
  constexpr int64_t FIRST_SECOND = -62'135'596'800;
  constexpr int64_t LAST_SECOND = 253'402'300'799;
  const auto seconds = ParseInt64(text);
  if (!seconds || *seconds < FIRST_SECOND || *seconds > LAST_SECOND) return std::nullopt;
  return DateTime::FromUnixTime(*seconds);
}

}  // namespace

DateTime DateTimeExtensions::GetCurrentDateWithAddedTime(DateTime time) {
  // The parts are added one after another, so 90 minutes or -30 hours need no carrying over.
  return time.AddDays(PlayerPrefsManager::GetInt(PlayerPrefKeys::DATE_ADDITIONAL_DAY))
      .AddHours(PlayerPrefsManager::GetInt(PlayerPrefKeys::DATE_ADDITIONAL_HOUR))
      .AddMinutes(PlayerPrefsManager::GetInt(PlayerPrefKeys::DATE_ADDITIONAL_MIN));
}

void DateTimeExtensions::AddToDate(int days, int hours, int minutes) {
  // Adds to the stored offsets and does not replace them: two calls with one day move the clock by
  // two.
  PlayerPrefsManager::IncreaseInt(PlayerPrefKeys::DATE_ADDITIONAL_DAY, days);
  PlayerPrefsManager::IncreaseInt(PlayerPrefKeys::DATE_ADDITIONAL_HOUR, hours);
  PlayerPrefsManager::IncreaseInt(PlayerPrefKeys::DATE_ADDITIONAL_MIN, minutes);
}

// The first day of the year 1 was a Monday.
int DateTimeExtensions::GetDayOfWeek(DateTime time) { return (time - DateTime()).Days() % 7; }

// A week belongs to the year of its Thursday.
int DateTimeExtensions::GetIsoWeekOfYear(DateTime date) {
  constexpr int THURSDAY = 3;
  // Moves to the Thursday of the same week and counts whole weeks from there. 1 January 2027 is a
  // Friday, so its Thursday is 31 December 2026, day 365, and 364 / 7 + 1 gives week 53.
  return (date.AddDays(THURSDAY - GetDayOfWeek(date)).DayOfYear() - 1) / 7 + 1;
}

DateTime DateTimeExtensions::GetStartOfCurrentMonday() {
  // Read once, so that the date and its weekday cannot come from two sides of midnight.
  const DateTime today = Today();
  return today.AddDays(-GetDayOfWeek(today));
}

std::string DateTimeExtensions::GetDayString(DateTime time) {
  return fmt::format("{},{},{}", time.Day(), time.Month(), time.Year());
}

std::string DateTimeExtensions::DateTimeToString(DateTime time, DateTimeSaveFormat format) {
  if (format == DateTimeSaveFormat::ISO) return ToIsoString(time);
  if (format == DateTimeSaveFormat::UTC) return time.ToUniversalTime().ToString(UTC_PATTERN);
  return std::to_string(time.ToUnixTime());
}

DateTime DateTimeExtensions::ToDateTime(std::string_view text, DateTimeSaveFormat format) {
  if (text.empty()) return {};
  const auto time = format == DateTimeSaveFormat::ISO   ? ParseIso(text)
                    : format == DateTimeSaveFormat::UTC ? ParseUtc(text)
                                                        : ParseUnix(text);
  if (!time) Fail("DateTimeExtensions: {} is not a time.", Quote(text));
  return *time;
}

DateTime DateTimeExtensions::GetStored(PlayerPrefKeys key, DateTimeSaveFormat format) {
  const auto parser = [format](const std::string& text) { return ToDateTime(text, format); };
  return PlayerPrefsManager::Parse(key, parser).value_or(DateTime());
}

}  // namespace loramel
