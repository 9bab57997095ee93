#pragma once

#include "core/popups/popup.h"
#include "widgets/coins/raised_shop_button.h"

namespace loramel {

// What a popup that pays coins into its opener's counter is opened with.
struct CoinPayingPopupProperties : PopupProperties {
  // The opener's coin counter, and its coin icon.
  Handle<DevadButton> shopButton;
  Handle<Node> shopButtonCoinTarget;
  Handle<Node> claimCanvasRectTransform;
};

// A popup that pays coins into its opener's counter, `shopButton` in its properties. From `RaiseShopButton`, which its
// `Open` calls, the counter stands over the dimming until the popup has closed.
template <std::derived_from<IPopupView> ViewType, std::derived_from<PopupProperties> PropertiesType>
class CoinPayingPopup : public Popup<ViewType, PropertiesType> {
 public:
  using Popup<ViewType, PropertiesType>::Popup;

 protected:
  void RaiseShopButton() { _raisedShopButton.Raise(this->_properties.shopButton); }

  void OnClosingAnimationComplete() override {
    _raisedShopButton.Lower();
    Popup<ViewType, PropertiesType>::OnClosingAnimationComplete();
  }

 private:
  RaisedShopButton _raisedShopButton;
};

}  // namespace loramel
