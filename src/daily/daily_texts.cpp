/*
 * Builds the date and quote strings of the daily puzzle.
 */
#include "daily/daily_texts.h"

#include "core/localization/devad_localization.h"
#include "engine/base/strings.h"

namespace loramel {

std::string FormatDayAndMonth(DateTime date) {
  return fmt::format("{} {}", date.Day(), Localize(fmt::format("monthText{}", date.Month())));
}

std::string FillQuoteMark(std::string_view quote, int number, std::string_view text) {
  // Doubled braces print as single ones, so number 3 replaces "{3}".
  return ReplaceAll(quote, fmt::format("{{{}}}", number), text);
}

}  // namespace loramel
