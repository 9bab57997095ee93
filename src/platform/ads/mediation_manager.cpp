/*
 * Decides which ads may load and appear, by player level, no-ads purchase, pacing and remote
 * configuration. Consent is settled first, then the ad service is initialized, and only after that
 * are the managers for the formats created, each once and close to its first level. Showing goes
 * through those managers, so every entry point copes with one that does not exist yet. Signals
 * from the ad service feed back into the focus handling and the revenue total.
 */
#include "platform/ads/mediation_manager.h"

#include "core/clock/date_time_extensions.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/remote/remote_config_manager.h"
#include "core/services/game_loop.h"
#include "host/host.h"
#include "platform/connectivity_service.h"

namespace loramel {
namespace {

using enum PlayerPrefKeys;

// How many levels before its first one a unit starts loading.
constexpr int AD_LEAD_LEVELS = 2;
constexpr int REWARDED_LEAD_LEVELS = 1;
constexpr float CENTS_PER_DOLLAR = 100;

int PlayerLevel() { return PlayerPrefsManager::GetInt(PLAYER_LEVEL); }
bool OwnsNoAds() { return PlayerPrefsManager::GetBool(NO_AD); }
// With a first level of 10 and a lead of 2, this holds from level 8 on. The sum is widened so that
// it cannot overflow.
bool IsNear(int firstLevel, int leadLevels) { return int64_t{PlayerLevel()} + leadLevels >= firstLevel; }

}  // namespace

MediationManager::MediationManager() : _focusLostAt(DateTimeExtensions::Now()) {
  // The service is initialized only from the consent callback. When there is nothing to ask, that
  // callback runs within this constructor; when no answer comes, no ad manager is ever created.
  _consent.Settle([this] { Host::Get().ads->Initialize(*this, [this] { OnAdServiceStarted(); }); });
  Subscribe<RemoteConfigFetchCompleteEvent>(*this, &MediationManager::SetAdRemoteConfigParameters);
  Service<GameLoop>().SubscribeApplicationFocusIn(*this, [this] { OnFocusIn(); });
  Service<GameLoop>().SubscribeApplicationFocusOut(*this, [this] { _focusLostAt = DateTimeExtensions::Now(); });
}

void MediationManager::OnAdServiceStarted() {
  _isStarted = true;
  // The thresholds must be read before the next call, which compares the player's level with them.
  SetAdRemoteConfigParameters();
  InitializeAdFormats();

  AdService& ads = *Host::Get().ads;
  ads.revenuePaid.Subscribe(*this, [this](const AdInfo& ad) { OnRevenuePaid(ad); });
  for (const AdFormat format : {AdFormat::INTERSTITIAL, AdFormat::REWARDED}) {
    // Lets `OnFocusIn` tell a return from a full-screen ad from a return from the background.
    ads.Signals(format).displayed.Subscribe(*this, [this] { _fullScreenAdShown = true; });
  }
}

// Only replaces the thresholds. Managers that exist stay, and formats that a new configuration
// brings near are created at the next `InitializeAdFormats`.
void MediationManager::SetAdRemoteConfigParameters() {
  const JsonObjectPtr parameters = Remote(RC::ad_parameters_v2);
  _thresholds = {.bannerFirstLevel = parameters->Int("banner_first_level"),
                 .interstitialFirstLevel = parameters->Int("interstitial_first_level"),
                 .rewardedVideoFirstLevel = parameters->Int("rewarded_first_level"),
                 .backgroundInterstitialIsActive = parameters->Flag("background_interstitial_active"),
                 .backgroundInterstitialTimer = parameters->Int("background_interstitial_timer")};
}

// Can be called repeatedly: it adds only what is missing, and creating a manager starts its first
// load. Owners of no-ads get no banner or interstitial, but still get rewarded videos.
void MediationManager::InitializeAdFormats() {
  if (!_isStarted) return;
  if (!_bannerManager && !OwnsNoAds() && IsNear(_thresholds.bannerFirstLevel, AD_LEAD_LEVELS)) _bannerManager.emplace();
  if (!_interstitialManager && !OwnsNoAds() && IsNear(_thresholds.interstitialFirstLevel, AD_LEAD_LEVELS)) {
    _interstitialManager.emplace();
  }
  if (!_rewardedVideoManager && IsNear(_thresholds.rewardedVideoFirstLevel, REWARDED_LEAD_LEVELS)) {
    _rewardedVideoManager.emplace();
  }
}

void MediationManager::ShowBanner(bool fireEvent) {
  if (_bannerManager && !OwnsNoAds() && PlayerLevel() >= _thresholds.bannerFirstLevel) {
    _bannerManager->ShowBanner(fireEvent);
  }
}

void MediationManager::HideBanner(bool fireEvent) {
  if (_bannerManager) _bannerManager->HideBanner(fireEvent);
}

void MediationManager::DestroyBanner() {
  if (_bannerManager) _bannerManager->DestroyBanner();
}

void MediationManager::ShowLevelEndInterstitial() {
  if (_interstitialManager && _pacing.IsAvailableForLevelEndInterstitial(_thresholds.interstitialFirstLevel)) {
    // The long timer restarts only when the ad closes, so one that fails to appear does not cost
    // the player's next level end its ad.
    ShowInterstitial([this] { _pacing.ResetLevelEndInterstitialTimer(); });
  }
}

// `_interstitialManager` must exist; both callers check that. The pacing is asked before the ad is
// shown, and the short gap restarts only if showing was possible.
void MediationManager::ShowInterstitial(Action closeAction) {
  if (OwnsNoAds() || PlayerLevel() <= _thresholds.interstitialFirstLevel) return;
  if (_pacing.IsAvailableForAllInterstitial() && _interstitialManager->ShowInterstitial(std::move(closeAction))) {
    _pacing.ResetAllInterstitialTimer();
  }
}

void MediationManager::OnFocusIn() {
  if (!_interstitialManager || OwnsNoAds() || !_thresholds.backgroundInterstitialIsActive) return;
  const DateTime now = DateTimeExtensions::Now();
  // The flag is used up here, so an ad excuses one return to the game. The absence is then not
  // measured, as the player was watching an ad.
  if (std::exchange(_fullScreenAdShown, false)) {
    _focusLostAt = now;
  } else if ((now - _focusLostAt).TotalSeconds() > _thresholds.backgroundInterstitialTimer) {
    _focusLostAt = now;
    ShowInterstitial({});
  }
}

void MediationManager::ShowRewardedVideo(Action rewardAction, RewardVideoSourceType source) {
  if (IsRewardedVideoReady()) {
    // Stored before showing, so that the revenue reported for this video carries its source.
    _lastRewardedVideoSource = source;
    _rewardedVideoManager->ShowRewardedVideo(std::move(rewardAction));
    return;
  }
  // The network is blamed only if a manager exists. Before that the video is simply not available
  // yet, whatever the connection.
  const bool blamesNetwork = _rewardedVideoManager && !Service<ConnectivityService>().CheckNetworkStatus();
  Fire(RewardedVideoFailEvent{blamesNetwork ? "noConnectionPopupHeaderText" : "noRewardedAvailableText"});
}

void MediationManager::OnRevenuePaid(const AdInfo& ad) const {
  // Without positive revenue neither the total nor the event is touched.
  if (ad.revenue <= 0) return;
  const float total =
      PlayerPrefsManager::GetFloat(AD_TOTAL_REVENUE) + static_cast<float>(ad.revenue) * CENTS_PER_DOLLAR;
  PlayerPrefsManager::SetFloat(AD_TOTAL_REVENUE, total);
  Fire(OnAdRevenueEvent{PlayerLevel(), ad, total, _lastRewardedVideoSource});
}

}  // namespace loramel
