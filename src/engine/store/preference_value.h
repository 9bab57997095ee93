#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace loramel {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceTable = std::map<std::string, PreferenceValue, std::less<>>;

}  // namespace loramel
