/*
 * Keeps an interstitial and a rewarded video loaded, and turns the ad service's signals into
 * callbacks and game events. The base class loads on construction and again after every closed,
 * failed or undisplayable ad. The derived classes store the caller's action before showing, and
 * run it when the matching signal arrives.
 */
#include "platform/ads/full_screen_ads.h"

#include "core/prefs/player_prefs_manager.h"
#include "core/services/event_bus.h"
#include "engine/tween/tween.h"
#include "host/host.h"
#include "payloads/feedback.h"
#include "payloads/platform.h"

namespace loramel {
namespace {

// The wait doubles up to 64 s.
constexpr int MAX_RETRY_DOUBLINGS = 6;

}  // namespace

FullScreenAdUnit::FullScreenAdUnit(AdFormat format) : _ads(*Host::Get().ads), _format(format) {
  Signals().loaded.Subscribe(*this, [this] { _retryAttempt = 0; });
  Signals().loadFailed.Subscribe(*this, [this] {
    // The first failure waits 2 seconds, the second 4, and from the sixth on it stays at 64. A
    // successful load starts the series again.
    _retryAttempt = std::min(_retryAttempt + 1, MAX_RETRY_DOUBLINGS);
    Delay(*this, static_cast<float>(1 << _retryAttempt), [this] { Load(); });
  });
  // An ad is used up once it has been shown, so the next one is requested as soon as it closes.
  Signals().closed.Subscribe(*this, [this] { Load(); });
  Signals().displayFailed.Subscribe(*this, [this] { Load(); });
  Load();
}

InterstitialManager::InterstitialManager() : FullScreenAdUnit(AdFormat::INTERSTITIAL) {
  Signals().displayed.Subscribe(*this, [] {
    PlayerPrefsManager::IncreaseInt(PlayerPrefKeys::INTERSTITIAL_COUNT_KEY);
    Fire(InterstitialDisplayedEvent{PlayerPrefsManager::GetInt(PlayerPrefKeys::INTERSTITIAL_COUNT_KEY)});
  });
  Signals().closed.Subscribe(*this, [this] {
    // The field is emptied before the action runs. The action therefore runs once, and may itself
    // show another interstitial without having its new callback wiped.
    Invoke(std::exchange(_onHidden, {}));
    Fire<UnpauseMusicAfterAdEvent>();
  });
}

bool InterstitialManager::ShowInterstitial(Action onHidden) {
  // Without a ready ad the action is dropped unrun, so the caller must go on by itself when this
  // returns false.
  if (!IsReady()) return false;
  _onHidden = std::move(onHidden);
  Show();
  return true;
}

RewardedVideoManager::RewardedVideoManager() : FullScreenAdUnit(AdFormat::REWARDED) {
  Signals().loaded.Subscribe(*this, [] { Fire<RewardedVideoLoadedEvent>(); });
  Signals().displayed.Subscribe(*this, [] { Fire<RewardedVideoDisplayedEvent>(); });
  Signals().rewarded.Subscribe(*this, [this] { OnRewarded(); });
  Signals().closed.Subscribe(*this, [this] { OnClosed(); });
  Signals().displayFailed.Subscribe(*this, [this] { OnClosed(); });
}

void RewardedVideoManager::ShowRewardedVideo(Action rewardAction) {
  _rewardAction = std::move(rewardAction);
  // Cleared for each showing; otherwise a reward from the previous video would hide that this one
  // was closed early.
  _rewardEarnedThisDisplay = false;
  Show();
}

void RewardedVideoManager::OnRewarded() {
  // Noted even when there is no action to run, because `OnClosed` decides by this flag alone.
  _rewardEarnedThisDisplay = true;
  if (!_rewardAction) return;
  // Taking the action out first means that a repeated signal for the same video grants nothing
  // more.
  std::exchange(_rewardAction, {})();
  Fire<RewardedPrizeClaimEvent>();
}

// Also runs when a video fails to appear, which then counts as closed early because no reward was
// earned.
void RewardedVideoManager::OnClosed() {
  Fire<UnpauseMusicAfterAdEvent>();
  if (!_rewardEarnedThisDisplay) Fire<RewardedVideoClosedEarlyEvent>();
}

}  // namespace loramel
