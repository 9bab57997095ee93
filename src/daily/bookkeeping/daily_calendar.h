#pragma once

#include <string_view>

namespace loramel {

// The stored days of this month on which the daily puzzle was finished. A new month starts with an empty calendar.
namespace daily_calendar {

// Forgets the days of another month.
void RollMonth();

bool IsPlayed(int day);
void MarkPlayed(int day);

// Takes over the cloud save's month and days, given as in "5|3,4,7". Whatever is not a day of a month is left out.
void Restore(std::string_view monthData);

}  // namespace daily_calendar

}  // namespace loramel
