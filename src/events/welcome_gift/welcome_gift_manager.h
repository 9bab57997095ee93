#pragma once

namespace loramel {

// The one present of coins for a new player who has run short of them.
class WelcomeGiftManager {
 public:
  // Within the gift's levels, to a player with few coins who has never been offered it.
  static bool IsWelcomeGiftPopupAvailable();
  static int GetWelcomeGiftCoinRewardAmount();

  // Being offered uses the gift up, whether it is claimed or not.
  static bool IsWelcomeGiftShown();
  static void SetWelcomeGiftShown(bool isShown);
};

}  // namespace loramel
