/*
 * Takes the store through its two steps, request and launch, and reports back once, whichever step
 * ends it.
 */
#include "popups/rate_us/rate_us_review_manager.h"

#include "core/prefs/player_prefs_manager.h"
#include "core/services/service_locator.h"
#include "host/host.h"
#include "host/storefront.h"

namespace loramel {

bool RateUsReviewManager::IsRateUsPopupAvailable() {
  return !PlayerPrefsManager::GetBool(PlayerPrefKeys::APP_REVIEWED);
}

void RateUsReviewManager::RateUs(Action onFinished) {
  // The service owns the store's callbacks, so they don't depend on the popup's life.
  const Owner& manager = LazyService<RateUsReviewManager>();
  Host::Get().store->RequestReviewFlow(manager, [&manager, onFinished](bool isReady) {
    if (!isReady) return onFinished();
    Host::Get().store->LaunchReviewFlow(manager, [onFinished](bool completed) {
      onFinished();
      // A failed or unfinished review leaves the flag unset, so the popup may be offered again.
      if (completed) PlayerPrefsManager::SetBool(PlayerPrefKeys::APP_REVIEWED, true);
    });
  });
}

}  // namespace loramel
