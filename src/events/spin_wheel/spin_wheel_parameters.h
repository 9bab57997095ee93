#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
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

  // The day's spins of both kinds.
  int DailySpinCount() const { return SpinCountSum(freeSpinCount, adSpinCount); }
  // Remote counts have no upper bound, so a sum of them stops at the largest int rather than wrap.
  static int SpinCountSum(int free, int ad) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(int64_t{free} + ad, Limits::min(), Limits::max()));
  }

  bool isActive = false;
  // For each day; never negative.
  int freeSpinCount = 0;
  int adSpinCount = 0;
  // One for each slice, counter-clockwise.
  std::vector<SpinWheelPrize> prizes;
};

}  // namespace loramel
