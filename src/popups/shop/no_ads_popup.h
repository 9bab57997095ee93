#pragma once

#include "core/popups/popup.h"

namespace loramel {

struct NoAdsPopupProperties : PopupProperties {
  // It was pushed on the player, who did not ask for it.
  bool forcedOpen = false;
};

struct NoAdsPopupView : IPopupView {
  using IPopupView::IPopupView;
  Handle<DevadButton> purchaseButton = Bind("purchaseButton");
};

// Offers the removal of ads, and closes when the player has it.
class NoAdsPopup final : public Popup<NoAdsPopupView, NoAdsPopupProperties> {
 public:
  static constexpr PopupDescription DESCRIPTION{.className = "NoAdsPopup"};
  using Popup::Popup;

 private:
  void Initialize() override;
  void Open() override;
};

}  // namespace loramel
