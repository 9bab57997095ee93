#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/current.h"
#include "host/identity.h"
#include "host/storefront.h"

namespace loramel {

// What a phone's services would draw over the game themselves. Their desktop forms ask the game to draw it for them;
// while nobody does, they fail. Every callback runs once.
class HostScreens : public Current<HostScreens> {
 public:
  virtual ~HostScreens() = default;

  virtual void SetBannerVisible(bool visible) = 0;
  virtual void ShowInterstitial(Action onClosed) = 0;
  virtual void ShowRewarded(std::function<void(bool watched)> onClosed) = 0;
  virtual void ConfirmPurchase(PurchaseOffer offer, std::function<void(bool confirmed)> onClosed) = 0;
  // Answers with one of the names or a new one.
  virtual void PickAccount(const std::vector<std::string>& names, TextCallback onClosed) = 0;
  // For developers; not translated.
  virtual void ShowReport(const std::string& title, const std::string& text) = 0;
};

}  // namespace loramel
