/*
 * Starts the purchase of no-ads from its button and waits for the grant to close itself.
 */
#include "popups/shop/no_ads_popup.h"

#include "core/services/event_bus.h"
#include "payloads/economy.h"
#include "payloads/feedback.h"
#include "popups/shop/no_ad_ui_manager.h"

namespace loramel {

void NoAdsPopup::Initialize() { _view.purchaseButton->AddListener(*this, NoAdUIManager::PurchaseNoAds); }

void NoAdsPopup::Open() {
  // Closing hangs on the grant, not on the click, so a failed purchase leaves the popup open.
  Subscribe<NoAdsGrantedEvent>(Phase(), [this] { ClosePopup(); });
  Fire<RewardBoxEarnedEvent>();
}

}  // namespace loramel
