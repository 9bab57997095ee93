#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace loramel {

// The lines of a text resource that are not empty, whatever ends them. None when the resource is missing.
std::vector<std::string> ReadResourceLines(std::string_view name);

}  // namespace loramel
