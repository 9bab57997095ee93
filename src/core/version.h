#pragma once

#include <string>
#include <string_view>

namespace loramel {

// The game's version, such as "1.0.0".
std::string_view GameVersion();
// Tells the builds of one version apart. It ships as the resource "bundleversion".
std::string BuildNumber();

}  // namespace loramel
