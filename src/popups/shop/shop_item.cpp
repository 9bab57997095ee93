/*
 * Ties a shop row to its button and pays its coins. A subclass decides when to run the action from
 * `CoinGrant`; that action first announces the coins, then animates them if the row still exists.
 */
#include "popups/shop/shop_item.h"

#include "core/services/event_bus.h"
#include "payloads/economy.h"
#include "widgets/coins/coin_claim_animation_service.h"

namespace loramel {

ShopItem::ShopItem(Node& node, const ShopEntry& entry) : Component(node), _view(node), _entry(entry) {
  _view.buyButton->AddListener(*this, &ShopItem::BuyProduct);
}

void ShopItem::Initialize(const ShopItemProperties& properties) {
  // Needed before any purchase, since the claim animation dereferences these handles.
  _properties = properties;
  _view.buyButton->SetMenuModuleButton(properties.shopType == ShopType::MENU);
  ShowIfOffered();
}

Action ShopItem::CoinGrant(CurrencyIncreaseReason reason) {
  // Holds the amount by value and the row by handle, so the action can still pay after the row is
  // gone.
  return [reason, coins = _entry.currencyAmount, item = Handle(*this)] {
    Fire(CurrencyIncreaseEvent{{{{ItemType::COIN, coins}}, reason}});
    if (item) return item->PlayClaimAnimation();
    Fire<UpdateCoinUIInstantEvent>();
  };
}

void ShopItem::PlayClaimAnimation() {
  CoinClaimProperties flyIn =
      CoinsToShopButton(_entry.currencyAmount, _view.picture->GetNode(), *_properties.shopButton,
                        *_properties.animationTargetRectTransform, _properties.claimCanvasRectTransform);
  // Only now is the offer checked again, so a claimed row stays visible as the start of the
  // flight.
  flyIn.OnCompleteCallback = WhileAlive([this] { ShowIfOffered(); });
  Service<CoinClaimAnimationService>().PlayClaimAnimation(flyIn);
}

}  // namespace loramel
