#pragma once

namespace loramel {

// When the removal of ads is offered, and how it is obtained.
class NoAdUIManager {
 public:
  static bool IsNoAdButtonAvailable();
  static bool IsShopNoAdItemAvailable() { return IsNoAdButtonAvailable(); }
  // Once, after the second interstitial.
  static bool IsNoAdPushPopupAvailable();

  // Asks the store. If the player agrees, no-ads is stored, the banner goes and `NoAdsGrantedEvent` tells the screens.
  static void PurchaseNoAds();
};

}  // namespace loramel
