/*
 * Wraps text in markup tags and formats words and numbers for display. The text goes into a tag
 * unchanged, so the calls can be nested.
 */
#include "core/utils/text_formatting.h"

#include <fmt/format.h>

#include "engine/base/unicode.h"

namespace loramel {

std::string WithFont(std::string_view text, std::string_view fontName) {
  return fmt::format("<font=\"{}\">{}</font>", fontName, text);
}

std::string WithColor(std::string_view text, std::string_view colorHex) {
  return fmt::format("<color={}>{}</color>", colorHex, text);
}

std::string WithLink(std::string_view text, std::string_view linkId) {
  return fmt::format("<link={}>{}</link>", linkId, text);
}

std::string WithUnderline(std::string_view text) { return fmt::format("<u>{}</u>", text); }

std::string WithStretch(std::string_view text, float stretch) {
  return fmt::format("<stretch={:.4f}>{}</stretch>", stretch, text);
}

std::string Underscores(std::string_view word) { return std::string(CharacterCount(word), '_'); }

// Works from the right, so an insertion never shifts the places still to come. For -1234567 commas
// go in at 5 and then 2, giving "-1,234,567". For -123 the place would be 1, right after the sign,
// and the loop stops.
std::string FormatWithCommas(int64_t number) {
  constexpr int GROUP_SIZE = 3;
  std::string text = std::to_string(number);
  const int firstDigit = number < 0 ? 1 : 0;
  for (auto at = std::ssize(text) - GROUP_SIZE; at > firstDigit; at -= GROUP_SIZE) text.insert(at, ",");
  return text;
}

}  // namespace loramel
