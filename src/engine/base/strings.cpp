/*
 * Cuts, replaces, recases and parses text byte by byte, without the system locale. The number
 * parsers share one template, which trims first and then demands that all the rest is one number.
 * Trim returns a view into its argument, so the underlying text must outlive the result; Split and
 * ReplaceAll return strings of their own.
 */
#include "engine/base/strings.h"

#include <charconv>
#include <cmath>

namespace loramel {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus, so one plus is dropped. "+-5" keeps its plus and is
  // refused, where dropping it would have read -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string result(text);
  for (char& c : result) {
    // Bytes outside the 26 letters pass through, so UTF-8 sequences stay whole.
    if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
  }
  return result;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(WHITE_SPACE);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> items;
  // An empty separator would match at 0 for ever, so it is never searched for and the text becomes
  // one item. "a,,b" split at "," gives "a", "" and "b".
  for (size_t at; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
    items.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  items.emplace_back(text);
  return items;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    // Goes on behind the match, so inserted text is not searched again: "aaa" with "aa" replaced
    // by "b" gives "ba".
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string ToLowerAscii(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpperAscii(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

}  // namespace loramel
