#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/strings.h"

// The form of the shipped tables: a header line, then rows, separated by CR LF, whose cells are separated by tabs.
namespace loramel {

constexpr std::string_view TABLE_ROW_SEPARATOR = "\r\n";
constexpr std::string_view TABLE_CELL_SEPARATOR = "\t";

// Without the header. A separator at the very end is followed by one more, empty, row.
inline std::vector<std::string> TableRows(std::string_view table) {
  std::vector<std::string> rows = Split(table, TABLE_ROW_SEPARATOR);
  rows.erase(rows.begin());
  return rows;
}

}  // namespace loramel
