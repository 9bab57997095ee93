/*
 * Refreshes the coin balance and the shop list through one method, both when the menu starts and
 * at each selection of the page, so that method has to bear being run repeatedly.
 */
#pragma once

#include "menu/pager/menu_page.h"
#include "popups/shop/shop_item_list.h"
#include "widgets/coins/coin_counter.h"

namespace loramel {

// The shop as a page of the menu, with a coin counter of its own.
class MenuShopPage final : public IMenuPage {
 public:
  explicit MenuShopPage(Node& node) : IMenuPage(node), _view(node) {}

  void OnPageSelected() override { InitializeShopItems(); }
  void OnMenuStart(bool, GameMode) override { InitializeShopItems(); }
  void SetPagesButtonsStatus(bool status) override { _view.shopItems->SetBuyButtonsInteractable(status); }

 private:
  struct MenuShopPageView : View {
    using View::View;
    // Shares its node with the coin counter below, so renaming that node breaks both handles.
    Handle<DevadButton> shopButton = Bind("coinCounter");
    Handle<CoinCounter> coinCounter = Attach<CoinCounter>("coinCounter");
    Handle<ShopItemList> shopItems = Attach<ShopItemList>("shopItems");
  };

  void OnInitialize() override { UseScrollView(*_view.shopItems->scrollView, MenuState::SHOP_SCROLL); }
  void InitializeShopItems();

  MenuShopPageView _view;
};

}  // namespace loramel
