#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace loramel {

// Without ASCII white space at either end.
std::string_view Trim(std::string_view text);

// Empty items are kept, so the empty text gives one empty item.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// For keys and codes. Text that a player reads is cased by its language; see unicode.h.
std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);

// Strict and free of the system locale. White space around the number and a leading sign are allowed; anything else,
// a value that does not fit, and a real number that is not finite give nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace loramel
