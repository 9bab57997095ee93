/*
 * Turns a removed letter's cell into row-first text and back, so x 5 and y 2 become "2#5".
 */
#include "level/board/saved_words.h"

#include <fmt/format.h>

#include "engine/base/strings.h"

namespace loramel {

std::string FormatDisabledLetter(SavedCell cell) { return fmt::format("{}#{}", cell.y, cell.x); }

std::optional<SavedCell> ParseDisabledLetter(std::string_view text) {
  const size_t mark = text.find('#');
  if (mark == std::string_view::npos) return std::nullopt;
  const std::optional<int> row = ParseInt(text.substr(0, mark));
  const std::optional<int> column = ParseInt(text.substr(mark + 1));
  // Text with no mark, or with a side that doesn't parse, gives nothing rather than half a cell.
  if (!row || !column) return std::nullopt;
  return SavedCell{*column, *row};
}

}  // namespace loramel
