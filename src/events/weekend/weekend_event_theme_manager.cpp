/*
 * Holds the month-by-month themes and derives the one in force from a window's starting month
 * alone, so no choice has to be stored.
 */
#include "events/weekend/weekend_event_theme_manager.h"

#include <fmt/format.h>

#include "core/clock/date_time.h"

namespace loramel {
namespace {

constexpr WeekendEventTheme THEMES[] = {
    {"Clover", "🍀", "weekend/collectible_clover", "weekend/scenery_clover", "ui/ribbon_green",
     Color::FromRgb(0x27701F)},
    {"Acorn", "🐿", "weekend/collectible_acorn", "weekend/scenery_acorn", "ui/ribbon_red", Color::FromRgb(0x962A36)},
    {"Honey", "🍯", "weekend/collectible_honey", "weekend/scenery_honey", "ui/ribbon_gold", Color::FromRgb(0x9C5A08)},
    {"Mushroom", "🍄", "weekend/collectible_mushroom", "weekend/scenery_mushroom", "ui/ribbon_plum",
     Color::FromRgb(0x3F2985)},
};
// June has the first theme.
constexpr int THEME_START_MONTH = 6;
constexpr int MONTHS_IN_YEAR = 12;

}  // namespace

std::string WeekendEventTheme::TextKey(std::string_view ending) const {
  return fmt::format("weeklyEvent{}{}", name, ending);
}

std::span<const WeekendEventTheme> WeekendEventThemeManager::GetThemes() { return THEMES; }

const WeekendEventTheme& WeekendEventThemeManager::GetTheme(DateTime windowStart) {
  // The added twelve keeps months before June from going negative: January gives 1 - 6 + 12 = 7,
  // and 7 % 4 picks Mushroom. Four themes divide the year evenly, so May's Mushroom leads into
  // June's Clover; a count such as five would break the turn there.
  return THEMES[(windowStart.Month() - THEME_START_MONTH + MONTHS_IN_YEAR) % std::ssize(THEMES)];
}

}  // namespace loramel
