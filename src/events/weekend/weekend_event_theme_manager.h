#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/color.h"

namespace loramel {

class DateTime;

// What the player collects in one month's weekend events.
struct WeekendEventTheme {
  // The key of one of the theme's own texts: "weeklyEventCloverHeaderText" for "HeaderText".
  std::string TextKey(std::string_view ending) const;

  // In the keys of its texts, and the name of the inline sprite that marks a word.
  std::string_view name;
  // For its notifications.
  std::string_view emoji;
  std::string_view iconSprite;
  std::string_view backgroundSprite;
  std::string_view headerSprite;
  Color headerEdge;
};

class WeekendEventThemeManager {
 public:
  static std::span<const WeekendEventTheme> GetThemes();
  // They take turns month by month, and a window keeps the theme of the month in which it opens.
  static const WeekendEventTheme& GetTheme(DateTime windowStart);
};

}  // namespace loramel
