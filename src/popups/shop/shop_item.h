#pragma once

#include "core/ui/devad_button.h"
#include "engine/render/image.h"
#include "engine/templates/view.h"
#include "engine/text/text.h"
#include "payloads/reward_info.h"
#include "popups/shop/shop_items_remote_config_parameters.h"

namespace loramel {

// The shop page of the menu, or the panel that a level opens.
enum class ShopType { MENU, GAME };

struct ShopItemProperties {
  ShopType shopType = ShopType::GAME;
  // The shop's coin counter, and its coin icon.
  Handle<DevadButton> shopButton;
  Handle<Node> animationTargetRectTransform;
  Handle<Node> claimCanvasRectTransform;
};

// One row of the shop. What it offers is granted even when the answer of the store or the video outlives the row.
class ShopItem : public Component {
 public:
  ShopItem(Node& node, const ShopEntry& entry);

  // At every showing of the shop.
  virtual void Initialize(const ShopItemProperties& properties);
  void SetBuyButtonInteractable(bool interactable) { _view.buyButton->SetInteractable(interactable); }

 protected:
  struct Parts : View {
    using View::View;
    Handle<Image> picture = Bind("picture");
    Handle<Text> title = Bind("title");
    Handle<DevadButton> buyButton = Bind("buyButton");
  };

  virtual bool IsOffered() const { return true; }
  virtual void BuyProduct() = 0;
  // Takes the row out of the list, or puts it back, by `IsOffered`.
  void ShowIfOffered() { GetNode().SetActive(IsOffered()); }
  // An action that pays the entry's coins and, if the shop is still there, flies them to its counter.
  Action CoinGrant(CurrencyIncreaseReason reason);

  Parts _view;
  ShopEntry _entry;

 private:
  void PlayClaimAnimation();

  ShopItemProperties _properties;
};

}  // namespace loramel
