#pragma once

namespace loramel {

// Whether the player has reached the level from which videos are offered for rewards.
bool AreRewardedVideosOffered();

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

// The offer of coins for a video that is made to a player who is short of them, a few times a day.
class ShopFreeCoinPopupRemoteConfigParameters {
 public:
  // The first question of a day also starts its count of claims anew.
  static bool IsShopFreeCoinPopupAvailable();
  static int GetShopFreeCoinPopupRewardAmount();

 private:
  static bool IsDayResetForShopFreePopup();
  static void ResetShopFreePopupShownCount();
};

}  // namespace loramel
