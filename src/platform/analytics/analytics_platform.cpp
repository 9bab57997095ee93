/*
 * Sets the dependency check against a five-second timer. Both end in `OnDependenciesChecked`,
 * which settles the outcome, registers the remote configuration and then announces the result.
 */
#include "platform/analytics/analytics_platform.h"

#include "core/localization/devad_localization.h"
#include "core/remote/remote_config_manager.h"
#include "engine/tween/tween.h"
#include "host/device.h"
#include "host/host.h"
#include "host/reporting.h"
#include "payloads/platform.h"

namespace loramel {
namespace {

constexpr float START_TIMEOUT_SECONDS = 5;

}  // namespace

AnalyticsPlatform::AnalyticsPlatform() {
  Subscribe<AnalyticsPlatformInitializedEvent>(*this, &DevadLocalization::OnAnalyticsReady);
  Host::Get().analytics->CheckDependencies(_waiting, [this](bool available) { OnDependenciesChecked(available); });
  Delay(_waiting, START_TIMEOUT_SECONDS, [this] { OnDependenciesChecked(false); });
}

bool AnalyticsPlatform::IsInitialized() {
  const auto* platform = FindService<AnalyticsPlatform>();
  return platform && platform->_isInitialized;
}

void AnalyticsPlatform::OnDependenciesChecked(bool available) {
  // Withdraws the other contender: an answer stops the timer, and a timeout discards an answer
  // that comes late.
  _waiting.CancelAll();
  Host& host = Host::Get();
  if (available) {
    host.crashes->SetUserId(host.device->info.uniqueId);
  } else {
    ReportRecovered("analytics", "The platform did not start.");
  }
  if (!FindService<RemoteConfigManager>()) RegisterService<RemoteConfigManager>(*host.remoteConfig);
  // Set before the event fires, so that its listeners already see the outcome through
  // `IsInitialized`.
  _isInitialized = available;
  Fire<AnalyticsPlatformInitializedEvent>();
}

}  // namespace loramel
