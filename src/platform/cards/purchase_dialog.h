#pragma once

#include "host/storefront.h"
#include "platform/cards/overlay.h"

namespace loramel {

// Shows what the player is about to get from the shop, and says that it costs nothing.
class PurchaseDialog final : public Overlay {
 public:
  PurchaseDialog(Node& node, PurchaseOffer offer, std::function<void(bool confirmed)> onClosed);
};

}  // namespace loramel
