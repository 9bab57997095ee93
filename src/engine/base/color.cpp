/*
 * Turns colour text into a Color, or into nothing when a name, a length or a digit does not fit.
 */
#include "engine/base/color.h"

#include <charconv>

namespace loramel {

std::optional<Color> Color::Parse(std::string_view text) {
  if (text == "white") return WHITE;
  if (text == "black") return BLACK;
  if (text == "clear") return CLEAR;
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

  const size_t digits = text.size() > 4 ? 2 : 1;
  unsigned channels[] = {0, 0, 0, 255};
  for (size_t i = 0; i * digits < text.size(); ++i) {
    const char* begin = text.data() + i * digits;
    // from_chars stops at the first character that is no hex digit, so a short read rejects the
    // text.
    if (std::from_chars(begin, begin + digits, channels[i], 16).ptr != begin + digits) return std::nullopt;
    // Doubles the digit: 8 becomes 8 * 17 = 136, which is 0x88.
    if (digits == 1) channels[i] *= 0x11;
  }
  return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace loramel
