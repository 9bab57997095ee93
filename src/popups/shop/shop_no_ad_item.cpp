/*
 * Puts the no-ads row first in its list and checks its offer again when ads are removed.
 */
#include "popups/shop/shop_no_ad_item.h"

#include "core/services/event_bus.h"
#include "payloads/economy.h"

namespace loramel {

ShopNoAdItem::ShopNoAdItem(Node& node, const ShopEntry& entry) : ShopItem(node, entry) {
  node.SetAsFirstSibling();
  Subscribe<NoAdsGrantedEvent>(*this, [this] { ShowIfOffered(); });
}

}  // namespace loramel
