/*
 * Passes on the device's own answer, and on a negative one lets a single call run the caller's
 * fallback and request the popup over the event bus.
 */
#include "platform/connectivity_service.h"

#include "core/services/event_bus.h"
#include "host/device.h"
#include "host/host.h"
#include "payloads/system_popups.h"

namespace loramel {

bool ConnectivityService::IsInternetReachable() const { return Host::Get().device->IsInternetReachable(); }

bool ConnectivityService::CheckNetworkStatus(bool showPopup, Action noConnectionAction,
                                             Action noConnectionPopupOnClose) const {
  if (IsInternetReachable()) return true;
  Invoke(std::move(noConnectionAction));
  // Without the popup, its closing action is dropped unrun.
  if (showPopup) Fire(OpenConnectionPopupEvent{std::move(noConnectionPopupOnClose)});
  return false;
}

}  // namespace loramel
