/*
 * Shows short banners during a match: connection lost, few minutes left, time up. Time-change
 * events drive the first two and the finish event the last, and a banner already on show keeps
 * others out. Show takes a view from the pool, slides it in and starts a timer; Hide slides it
 * out, and PutAway returns it and frees the place for the next banner. A reset skips the slide and
 * puts the view away at once.
 */
#include "events/competitive/versus/banner/versus_notification_submodule.h"

#include "core/localization/devad_localization.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/services/event_bus.h"
#include "events/competitive/versus/versus_event_manager.h"
#include "payloads/competitive.h"
#include "platform/connectivity_service.h"

namespace loramel {
namespace {

using enum PlayerPrefKeys;

// A level begun offline tells so only once in a run; the levels after it would only repeat the news.
struct VersusNotificationSession {
  bool offlineEntryShown = false;
};

bool IsOnline() { return Service<ConnectivityService>().CheckNetworkStatus(); }

VersusNotificationConfig NoInternetNotice() {
  return {.title = Localize(VersusNotificationSubmodule::NO_INTERNET_TITLE_KEY),
          .subtitle = Localize(VersusNotificationSubmodule::NO_INTERNET_SUBTITLE_KEY),
          .showSubtitle = true,
          .showRightIcon = true};
}

// Guarded by a stored flag, so that it comes once per match, across levels and restarts.
bool TakeOnce(PlayerPrefKeys shownKey) {
  if (PlayerPrefsManager::GetBool(shownKey)) return false;
  PlayerPrefsManager::SetBool(shownKey, true);
  return true;
}

}  // namespace

VersusNotificationSubmodule::VersusNotificationSubmodule(VersusNotificationSubmoduleProperties properties)
    : _parent(properties.parent), _pool(properties.prefab, {.parent = properties.parent}) {
  Subscribe<VersusEventTimeChangeEvent>(*this, &VersusNotificationSubmodule::OnTimeChange);
  Subscribe<VersusEventFinishEvent>(*this, &VersusNotificationSubmodule::OnFinish);
}

void VersusNotificationSubmodule::OnTimeChange() {
  const auto& duel = Service<VersusEventManager>();
  if (!duel.IsMatchRunning()) return;
  _wasMatchRunning = true;

  // Remembered before anything else, so a crossing while the level is busy is lost for good.
  const double remaining = duel.GetTimeRemaining().TotalSeconds();
  const int warningMinutes = duel.GetWarningMinutes();
  const double threshold = warningMinutes * 60.0;
  // With a warning at 5 minutes the threshold is 300 seconds: a step from 301 to 300 crosses it,
  // one from 300 to 299 does not. A warning of 0 minutes turns this off.
  const bool crossed = warningMinutes > 0 && _prevRemainingSeconds > threshold && remaining <= threshold;
  _prevRemainingSeconds = remaining;

  if (!isActive || _isShown) return;
  // TakeOnce has to stay last, because asking it uses up the match's one showing. The connection
  // is checked first, so its memory is updated even on ticks without a crossing.
  if (CheckConnectivity() || !crossed || !TakeOnce(VERSUS_MINUTES_REMAINING_BANNER_SHOWN)) return;
  Show({.title = Localize(MINUTES_REMAINING_KEY, warningMinutes)});
}

void VersusNotificationSubmodule::OnFinish() {
  // Cleared before the other checks, so a repeated finish event shows nothing until a match has
  // been seen running again.
  const bool wasRunning = std::exchange(_wasMatchRunning, false);
  if (!isActive || !wasRunning || _isShown || !TakeOnce(VERSUS_TIME_UP_BANNER_SHOWN)) return;
  Show({.title = Localize(TIME_UP_KEY)});
}

bool VersusNotificationSubmodule::CheckConnectivity() {
  const bool online = IsOnline();
  if (!std::exchange(_hadFirstTick, true)) {
    _wasOnline = online;
    auto& session = LazyService<VersusNotificationSession>();
    // The first tick has no earlier state to compare with, so being offline counts as news here
    // only if no level has told it before in this run.
    if (online || std::exchange(session.offlineEntryShown, true)) return false;
    _offlineNotified = true;
    Show(NoInternetNotice());
    return true;
  }
  if (online) {
    _wasOnline = true;
    _offlineNotified = false;
    return false;
  }
  // Only the step from online to offline gives a notice: for online, offline, offline it comes at
  // the second tick and not at the third.
  if (!std::exchange(_wasOnline, false) || std::exchange(_offlineNotified, true)) return false;
  Show(NoInternetNotice());
  return true;
}

void VersusNotificationSubmodule::Show(const VersusNotificationConfig& config) {
  _isShown = true;
  _autoDismissSequence.Kill();
  if (!_parent) {
    _isShown = false;
    return;
  }
  VersusNotificationView& view = _pool.GetObject();
  _activeView = view;
  view.GetNode().SetParent(*_parent);
  view.GetNode().SetScale(1);
  view.Configure(config);
  // The display time starts from the slide-in's callback, so the slide itself does not shorten it.
  view.SlideIn(WhileAlive([this] { _autoDismissSequence = Delay(UntilReset(), DISPLAY_SECONDS, [this] { Hide(); }); }));
}

void VersusNotificationSubmodule::Hide() {
  _autoDismissSequence.Kill();
  if (!_activeView) return;
  // The view is captured so that a late callback does not put away a different banner. The place
  // stays taken until the slide-out ends.
  _activeView->SlideOut(WhileAlive([this, shown = _activeView] {
    if (shown != _activeView) return;
    PutAway();
  }));
}

void VersusNotificationSubmodule::PutAway() {
  if (_activeView) {
    // Tweens are stopped before the view goes back to the pool, or they could go on moving it for
    // its next user.
    _activeView->GetNode().KillTweensInSubtree();
    _activeView->GetNode().SetActive(false);
    _pool.ReturnObject(*_activeView);
  }
  _activeView = {};
  _isShown = false;
}

// The tick memory stays: it belongs to the run of levels, not to one of them.
void VersusNotificationSubmodule::OnReset() {
  _autoDismissSequence.Kill();
  PutAway();
}

void VersusNotificationSubmodule::OnDestroy() {
  _autoDismissSequence.Kill();
  // The view is not returned, since the pool itself is disposed next; its tweens are stopped while
  // it is still there.
  if (_activeView) _activeView->GetNode().KillTweensInSubtree();
  _pool.DisposePool();
  _activeView = {};
  _isShown = false;
}

}  // namespace loramel
