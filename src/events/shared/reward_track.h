#pragma once

#include <vector>

#include "economy/rewards/reward_text.h"

namespace loramel {

// The stretch of progress that leads to one reward.
struct TierRange {
  int start = 0;
  int end = 0;

  int Size() const { return end - start; }
  // 0 up to the start and 1 from the end on.
  float Fraction(int progress) const;

  bool operator==(const TierRange&) const = default;
};

// Rewards that are earned one after another as a count rises.
class RewardTrack {
 public:
  // Without tiers, for an event that is closed.
  RewardTrack() = default;
  // Throws unless there is a tier, and the thresholds are positive and rise.
  explicit RewardTrack(std::vector<Milestone> tiers);

  const std::vector<Milestone>& Tiers() const { return _tiers; }
  int TierCount() const { return static_cast<int>(_tiers.size()); }
  // The last threshold.
  int Total() const { return _tiers.empty() ? 0 : _tiers.back().threshold; }

  // The tier that a player with this progress is working towards; from the total on, the last.
  int TierAt(int progress) const;
  TierRange RangeOfTier(int tier) const;
  TierRange RangeAt(int progress) const { return _tiers.empty() ? TierRange() : RangeOfTier(TierAt(progress)); }

  // Whether going from the one progress to the other reaches a threshold.
  bool ReachesTier(int from, int to) const;

 private:
  std::vector<Milestone> _tiers;
};

}  // namespace loramel
