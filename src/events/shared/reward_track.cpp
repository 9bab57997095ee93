/*
 * Maps a rising count onto the tiers between thresholds. The constructor accepts only thresholds
 * that rise from above zero, and the binary search in TierAt relies on that order.
 */
#include "events/shared/reward_track.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/math.h"

namespace loramel {

float TierRange::Fraction(int progress) const {
  return InverseLerp(static_cast<float>(start), static_cast<float>(end), static_cast<float>(progress));
}

RewardTrack::RewardTrack(std::vector<Milestone> tiers) : _tiers(std::move(tiers)) {
  if (_tiers.empty()) Fail("There is no reward tier.");
  for (int tier = 0; tier < TierCount(); ++tier) {
    const TierRange range = RangeOfTier(tier);
    if (range.end <= range.start) Fail("The threshold {} does not rise above {}.", range.end, range.start);
  }
}

int RewardTrack::TierAt(int progress) const {
  // A threshold belongs to the next tier: with 10 and 30, progress 10 is in tier 1. Progress 30
  // would give 2 and is held at 1, the last.
  const auto next = std::ranges::upper_bound(_tiers, progress, {}, &Milestone::threshold);
  return std::min(static_cast<int>(next - _tiers.begin()), TierCount() - 1);
}

TierRange RewardTrack::RangeOfTier(int tier) const {
  return {tier == 0 ? 0 : _tiers.at(tier - 1).threshold, _tiers.at(tier).threshold};
}

bool RewardTrack::ReachesTier(int from, int to) const {
  return std::ranges::any_of(_tiers,
                             [&](const Milestone& tier) { return from < tier.threshold && tier.threshold <= to; });
}

}  // namespace loramel
