/*
 * Settles the consent question before ads start, and stores the answer as text in the preferences.
 * `Settle` either calls back at once or starts the `Request` routine, whose answer is stored and
 * passed to the ad service before the caller's action runs.
 */
#include "platform/ads/ad_consent.h"

#include "core/prefs/player_prefs_manager.h"
#include "core/services/service_locator.h"
#include "host/host.h"
#include "platform/connectivity_service.h"
#include "platform/notification_manager.h"

namespace loramel {
namespace {

constexpr float TIMEOUT_SECONDS = 15;
// Leaves the system's question about notifications time to appear first.
constexpr float AFTER_PERMISSION_SECONDS = 0.5f;
// In the order of `ConsentStatus`.
constexpr const char* STATUS_NAMES[] = {"UNKNOWN", "NOT_REQUIRED", "REQUIRED", "OBTAINED"};

bool IsGranted() {
  const std::string status = PlayerPrefsManager::GetString(PlayerPrefKeys::GDPR_STATUS);
  return status == "NOT_REQUIRED" || status == "OBTAINED";
}

}  // namespace

void AdConsent::Settle(Action onSettled) {
  // Only the two granted statuses skip the question. A stored "REQUIRED" or "UNKNOWN" leads to a
  // new request.
  if (!Service<ConnectivityService>().CheckNetworkStatus() || IsGranted()) return onSettled();
  StartRoutine(*this, Request(std::move(onSettled)));
}

Routine AdConsent::Request(Action onSettled) {
  _isRequestInFlight = true;
  const bool mayNotify = Service<NotificationManager>().IsNotificationPermissionEnable();
  const Wait pause = mayNotify ? NextFrame() : Seconds(AFTER_PERMISSION_SECONDS);
  co_await pause;
  // This only releases the loading screen. The request itself goes on, and an answer after 15
  // seconds is still stored and still calls `onSettled`.
  Delay(*this, TIMEOUT_SECONDS, [this] { _isRequestInFlight = false; });
  Host::Get().ads->RequestConsent(*this, [this, onSettled](ConsentStatus status) {
    OnConsentResult(status);
    onSettled();
  });
}

void AdConsent::OnConsentResult(ConsentStatus status) {
  PlayerPrefsManager::SetString(PlayerPrefKeys::GDPR_STATUS, STATUS_NAMES[static_cast<size_t>(status)]);
  // `IsGranted` reads the status back from the preferences, so it must be stored first.
  Host::Get().ads->SetHasUserConsent(IsGranted());
  _isRequestInFlight = false;
}

}  // namespace loramel
