#pragma once

#include <string>
#include <string_view>

namespace loramel {

// The "mailto:" address of a letter to support. Its body leaves room to write, and ends in what support always has to
// ask: the player's level and account, the device and the game's version.
std::string SupportMailUrl(std::string_view supportAddress);

}  // namespace loramel
