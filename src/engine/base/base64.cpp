/*
 * Converts between bytes and URL-safe Base64 text by shifting bits through a small buffer; padding
 * is accepted but never written.
 */
#include "engine/base/base64.h"

namespace loramel {
namespace {

constexpr std::string_view DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

}  // namespace

std::string EncodeBase64Url(std::string_view bytes) {
  std::string text;
  unsigned bits = 0;
  int bitCount = 0;
  for (const unsigned char byte : bytes) {
    bits = bits << 8 | byte;
    // Old bits may run off the top of the buffer, as the mask picks just the six wanted.
    for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += DIGITS[bits >> (bitCount - 6) & 63];
  }
  // Zero bits fill up the last digit: "M" (77) gives "T", then "Q".
  if (bitCount > 0) text += DIGITS[bits << (6 - bitCount) & 63];
  return text;
}

std::optional<std::string> DecodeBase64Url(std::string_view text) {
  while (text.ends_with('=')) text.remove_suffix(1);
  // One digit left over holds 6 bits, too few for a byte.
  if (text.size() % 4 == 1) return std::nullopt;
  std::string bytes;
  unsigned bits = 0;
  int bitCount = 0;
  for (const char digit : text) {
    const size_t value = DIGITS.find(digit);
    if (value == std::string_view::npos) return std::nullopt;
    bits = bits << 6 | static_cast<unsigned>(value);
    // Bits left at the end are dropped.
    for (bitCount += 6; bitCount >= 8; bitCount -= 8) bytes += static_cast<char>(bits >> (bitCount - 8));
  }
  return bytes;
}

}  // namespace loramel
