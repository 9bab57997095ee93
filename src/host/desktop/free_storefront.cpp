/*
 * Asks the shop link first and opens the confirmation dialog only if the link worked and host
 * screens exist; otherwise the purchase is answered with false.
 */
#include "host/desktop/free_storefront.h"

#include "host/host_screens.h"

namespace loramel {

void FreeStorefront::Purchase(const Owner& owner, PurchaseOffer offer, Callback onAnswer) {
  _links.shop.Ask(owner, [offer, answer = Callback(owner.WhileAlive(onAnswer))](bool worked) {
    if (!worked || !HostScreens::TryGet()) return answer(false);
    HostScreens::Get().ConfirmPurchase(offer, answer);
  });
}

}  // namespace loramel
