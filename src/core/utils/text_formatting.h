#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace loramel {

// Each wraps the text in a markup tag. A colour comes with its "#".
std::string WithFont(std::string_view text, std::string_view fontName);
std::string WithColor(std::string_view text, std::string_view colorHex);
std::string WithLink(std::string_view text, std::string_view linkId);
std::string WithUnderline(std::string_view text);
// Each glyph drawn this many times its width.
std::string WithStretch(std::string_view text, float stretch);

// One "_" for each character of the word.
std::string Underscores(std::string_view word);

// "1,200,000" in every language.
std::string FormatWithCommas(int64_t number);

}  // namespace loramel
