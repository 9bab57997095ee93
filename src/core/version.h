#pragma once

#include <string_view>

namespace loramel {

// The game's version, such as "1.0.0".
std::string_view GameVersion();

}  // namespace loramel
