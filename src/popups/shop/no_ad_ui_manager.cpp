/*
 * Decides when the removal of ads may be offered, and carries out its purchase. Both offers depend
 * on the stored NO_AD flag, which is set once the store reports success, so buying it ends them.
 */
#include "popups/shop/no_ad_ui_manager.h"

#include "core/prefs/player_prefs_manager.h"
#include "core/services/event_bus.h"
#include "economy/inventory/inventory_service.h"
#include "economy/schedule/level_event_service.h"
#include "host/host.h"
#include "host/storefront.h"
#include "platform/ads/mediation_manager.h"

namespace loramel {
namespace {

using enum PlayerPrefKeys;

void GrantNoAds() {
  // A repeated success stops here, so the events go out only with the first grant.
  if (PlayerPrefsManager::GetBool(NO_AD)) return;
  // Stored before the events are fired, because listeners such as the shop's no-ads row ask for
  // the flag again when they hear them.
  PlayerPrefsManager::SetBool(NO_AD, true);
  Service<MediationManager>().HideBanner(true);
  Service<MediationManager>().DestroyBanner();
  Fire(CurrencyIncreaseEvent{{{{ItemType::NO_AD, 1}}, CurrencyIncreaseReason::SHOP_PURCHASE}});
  Fire<NoAdsGrantedEvent>();
}

}  // namespace

bool NoAdUIManager::IsNoAdButtonAvailable() {
  return !PlayerPrefsManager::GetBool(NO_AD) && Service<LevelEventService>().HasPlayerReached(LevelEvent::INTERSTITIAL);
}

bool NoAdUIManager::IsNoAdPushPopupAvailable() {
  // Asking does not set NO_AD_PUSH_POPUP, so the answer can stay true from one call to the next.
  return !PlayerPrefsManager::GetBool(NO_AD) && !PlayerPrefsManager::GetBool(NO_AD_PUSH_POPUP) &&
         PlayerPrefsManager::GetInt(INTERSTITIAL_COUNT_KEY) > 1;
}

void NoAdUIManager::PurchaseNoAds() {
  Host::Get().store->Purchase(Service<InventoryService>(), {}, [](bool succeeded) {
    if (succeeded) GrantNoAds();
  });
}

}  // namespace loramel
