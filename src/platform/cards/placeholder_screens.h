#pragma once

#include "host/host_screens.h"

namespace loramel {

class Node;

// Draws the desktop services' cards and dialogs, in the game's own look and the player's language.
class PlaceholderScreens final : public HostScreens {
 public:
  void SetBannerVisible(bool visible) override;
  void ShowInterstitial(Action onClosed) override;
  void ShowRewarded(std::function<void(bool watched)> onClosed) override;
  void ConfirmPurchase(PurchaseOffer offer, std::function<void(bool confirmed)> onClosed) override;
  void PickAccount(const std::vector<std::string>& names, TextCallback onClosed) override;
  void ShowReport(const std::string& title, const std::string& text) override;

 private:
  Handle<Node> _banner;
};

}  // namespace loramel
