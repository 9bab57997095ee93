#pragma once

#include <string>
#include <string_view>

#include "core/clock/date_time.h"

namespace loramel {

// The font of the quote's hidden words, on the daily screen and on the calendar page.
constexpr std::string_view UNDERSCORE_FONT = "Roboto-ExtraBold SDF";

// "5 March", in the player's language.
std::string FormatDayAndMonth(DateTime date);

// Puts the text in place of the quote's mark with that number.
std::string FillQuoteMark(std::string_view quote, int number, std::string_view text);

}  // namespace loramel
