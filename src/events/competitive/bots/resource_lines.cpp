/*
 * Splits a resource at line feeds after turning carriage returns into them, so CRLF leaves an
 * empty line to drop.
 */
#include "events/competitive/bots/resource_lines.h"

#include "engine/base/strings.h"
#include "engine/resources/resources.h"

namespace loramel {

std::vector<std::string> ReadResourceLines(std::string_view name) {
  auto lines = Split(ReplaceAll(Resources::Get().TryRead(name).value_or(""), "\r", "\n"), "\n");
  std::erase(lines, "");
  return lines;
}

}  // namespace loramel
