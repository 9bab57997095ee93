#pragma once

#include "engine/input/scroll_view.h"
#include "popups/shop/shop_item.h"

namespace loramel {

// The rows of the shop, in the order of the remote table but with no-ads on top. The shop panel and the menu's shop
// page both attach it to a "Shop/ShopItemList".
class ShopItemList final : public Component {
 public:
  explicit ShopItemList(Node& node) : Component(node), scrollView(View(node).Bind("")) {}

  // At every showing of the shop: the rows are built the first time, and those on offer are shown.
  void InitializeShopItems(const ShopItemProperties& properties);
  void SetBuyButtonsInteractable(bool interactable);

  const Handle<ScrollView> scrollView;

 private:
  std::vector<Handle<ShopItem>> _shopItems;
};

}  // namespace loramel
