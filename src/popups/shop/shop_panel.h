#pragma once

#include "core/popups/popup.h"
#include "popups/shop/shop_item_list.h"
#include "widgets/coins/coin_counter.h"

namespace loramel {

struct ShopPanelProperties : PopupProperties {
  Handle<Node> claimCanvasRectTransform;
  // Ends the list above the menu's bottom bar.
  bool considerBottomButtonHolder = false;
};

struct ShopPanelView : IPopupView {
  using IPopupView::IPopupView;
  Handle<DevadButton> shopButton = Bind("coinCounter");
  Handle<CoinCounter> coinCounter = Attach<CoinCounter>("coinCounter");
  Handle<Node> shopButtonCoinAnimationTarget = Bind("coinCounter/icon");
  Handle<ShopItemList> shopItems = Attach<ShopItemList>("shopItems");
};

// The shop over a level or the daily puzzle.
class ShopPanel final : public Popup<ShopPanelView, ShopPanelProperties> {
 public:
  static constexpr PopupDescription DESCRIPTION{.className = "ShopPanel", .popupType = PopupType::PANEL};
  using Popup::Popup;

 private:
  void Open() override;
};

}  // namespace loramel
