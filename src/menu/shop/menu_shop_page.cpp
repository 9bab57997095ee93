#include "menu/shop/menu_shop_page.h"

namespace loramel {

// At the menu's start too, since a drag shows the page before it is selected.
void MenuShopPage::InitializeShopItems() {
  _view.coinCounter->ShowBalance();
  _view.shopItems->InitializeShopItems({.shopType = ShopType::MENU,
                                        .shopButton = _view.shopButton,
                                        .animationTargetRectTransform = _view.shopButton->iconImage->GetNode()});
}

}  // namespace loramel
