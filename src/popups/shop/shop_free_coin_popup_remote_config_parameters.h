#pragma once

namespace loramel {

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
