#pragma once

#include "engine/base/owner.h"
#include "host/ad_service.h"

namespace loramel {

// Keeps one ad of its format loaded, and waits longer and longer between loads that fail.
class FullScreenAdUnit : public Owner {
 public:
  bool IsReady() const { return _ads.IsReady(_format); }

 protected:
  explicit FullScreenAdUnit(AdFormat format);

  AdSignals& Signals() const { return _ads.Signals(_format); }
  void Show() const { _ads.Show(_format); }

 private:
  void Load() const { _ads.Load(_format); }

  AdService& _ads;
  AdFormat _format;
  int _retryAttempt = 0;
};

class InterstitialManager final : public FullScreenAdUnit {
 public:
  InterstitialManager();

  // False when none is ready. One that fails to appear never calls back.
  bool ShowInterstitial(Action onHidden);

 private:
  Action _onHidden;
};

class RewardedVideoManager final : public FullScreenAdUnit {
 public:
  RewardedVideoManager();

  // One must be ready.
  void ShowRewardedVideo(Action rewardAction);

 private:
  void OnRewarded();
  void OnClosed();

  Action _rewardAction;
  bool _rewardEarnedThisDisplay = false;
};

}  // namespace loramel
