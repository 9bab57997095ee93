#pragma once

#include <limits>

#include "engine/base/signal.h"

namespace loramel {

// Paces interstitials by playing time: a short gap between any two, and a long interval between those at level ends.
class InterstitialIntervalManager : public Owner {
 public:
  InterstitialIntervalManager();

  bool IsAvailableForAllInterstitial() const;
  bool IsAvailableForLevelEndInterstitial(int interstitialFirstLevel) const;
  void ResetLevelEndInterstitialTimer() { _levelEndInterstitialTimer = 0; }
  void ResetAllInterstitialTimer() { _allInterstitialTimer = 0; }

  // In seconds: by the days that the player has played, or else by the levels since the first interstitial.
  static float LevelEndThreshold(int interstitialFirstLevel);

 private:
  // Meets every threshold, and no frame's time is enough to move it.
  static constexpr float LONG_AGO = std::numeric_limits<float>::max();

  void StartTimers();
  void StoreTimer() const;

  float _levelEndInterstitialTimer = LONG_AGO;
  float _allInterstitialTimer = LONG_AGO;
  Subscription _firstLevelStart;
};

}  // namespace loramel
