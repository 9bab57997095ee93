#pragma once

#include <string>

namespace loramel {

// What the ad service tells about one paid impression.
struct AdInfo {
  // In US dollars.
  double revenue = 0;
  std::string networkName;
  std::string networkPlacement;
  std::string adUnitIdentifier;
  std::string adFormat;
};

}  // namespace loramel
