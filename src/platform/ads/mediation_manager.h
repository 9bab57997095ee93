#pragma once

#include <optional>

#include "core/clock/date_time.h"
#include "payloads/platform.h"
#include "platform/ads/ad_consent.h"
#include "platform/ads/banner_manager.h"
#include "platform/ads/full_screen_ads.h"
#include "platform/ads/interstitial_interval_manager.h"

namespace loramel {

// The game's single entry to advertising. Each format's unit is made, and starts loading, a little before the level at
// which it first shows. A player who owns no-ads sees no banner and no interstitial, but can still ask for videos.
class MediationManager : public Owner {
 public:
  MediationManager();

  bool IsConsentRequestInFlight() const { return _consent.IsRequestInFlight(); }
  // Makes the units that are due at the player's level.
  void InitializeAdFormats();

  // With `fireEvent` the screens are told, so that they make room or take it back.
  void ShowBanner(bool fireEvent);
  void HideBanner(bool fireEvent);
  void DestroyBanner();

  // Shows one if the pacing allows it, and returns at once.
  void ShowLevelEndInterstitial();

  // Ends in the action and `RewardedPrizeClaimEvent`, in `RewardedVideoClosedEarlyEvent`, or at once in
  // `RewardedVideoFailEvent`. The action can outlive the screen that asked: it must grant without that screen, and
  // reach it only through `WhileAlive` or a handle.
  void ShowRewardedVideo(Action rewardAction, RewardVideoSourceType source);
  bool IsRewardedVideoReady() const { return _rewardedVideoManager && _rewardedVideoManager->IsReady(); }

 private:
  struct Thresholds {
    int bannerFirstLevel = 0;
    int interstitialFirstLevel = 0;
    int rewardedVideoFirstLevel = 0;
    bool backgroundInterstitialIsActive = false;
    // The seconds away after which the player may come back to an interstitial.
    int backgroundInterstitialTimer = 0;
  };

  void OnAdServiceStarted();
  void SetAdRemoteConfigParameters();
  void ShowInterstitial(Action closeAction);
  void OnFocusIn();
  void OnRevenuePaid(const AdInfo& ad) const;

  AdConsent _consent;
  InterstitialIntervalManager _pacing;
  std::optional<BannerManager> _bannerManager;
  std::optional<InterstitialManager> _interstitialManager;
  std::optional<RewardedVideoManager> _rewardedVideoManager;
  Thresholds _thresholds;
  DateTime _focusLostAt;
  RewardVideoSourceType _lastRewardedVideoSource = RewardVideoSourceType::NONE;
  bool _isStarted = false;
  // An ad that takes the focus must not be followed by another when it gives it back.
  bool _fullScreenAdShown = false;
};

}  // namespace loramel
