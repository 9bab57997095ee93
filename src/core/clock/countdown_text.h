#pragma once

#include <string>

#include "core/clock/time_span.h"

// The texts of countdowns. Each begins with the largest unit of which a whole one is left. Time that has run out reads
// as zero.
namespace loramel {

// "02:03": days and hours, hours and minutes, or minutes and seconds.
std::string ToDoubleCounterFormat(TimeSpan span);
// "02:03:04": three fields, or two below an hour.
std::string ToTripleCounterFormat(TimeSpan span);
// The same with each field in monospace tags, so that the digits do not jump as they count.
std::string ToTripleCounterFormat(TimeSpan span, float monoSpaceFactor);
// "2d 3h" in the player's language. A second unit of zero is left out.
std::string ToCounterFormatWithTag(TimeSpan span);

}  // namespace loramel
