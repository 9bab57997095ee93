#pragma once

#include <vector>

#include "payloads/reward_info.h"

namespace loramel {

class JsonObject;

// What one slice pays. Two rewards or more make it a gift box.
struct SpinWheelPrize {
  Rewards rewards;
  // Its chance, in proportion to the other slices'.
  float weight = 0;
};

// The remote value `spinwheel_parameter`.
struct SpinWheelParameters {
  static constexpr int SLICE_COUNT = 8;

  // Throws when anything that the wheel needs is missing or unreadable.
  static SpinWheelParameters Parse(const JsonObject& value);

  bool isActive = false;
  // For each day.
  int freeSpinCount = 0;
  int adSpinCount = 0;
  // One for each slice, counter-clockwise.
  std::vector<SpinWheelPrize> prizes;
};

}  // namespace loramel
