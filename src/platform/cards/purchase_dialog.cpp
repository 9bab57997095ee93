/*
 * Fills the dialog from the offer and turns its ending into one bool: the confirm button closes
 * with true, while the callback given to Overlay carries false.
 */
#include "platform/cards/purchase_dialog.h"

#include "core/localization/devad_localization.h"
#include "core/ui/devad_button.h"
#include "engine/render/image.h"
#include "engine/text/text.h"

namespace loramel {
namespace {

struct PurchaseView : View {
  using View::View;
  Handle<Image> icon = Bind("productIcon");
  Handle<Text> name = Bind("productName");
  Handle<DevadButton> confirmButton = Bind("confirmPurchaseButton");
};

}  // namespace

// The callback is copied into the base, not moved, because the confirm button needs it again
// below.
PurchaseDialog::PurchaseDialog(Node& node, PurchaseOffer offer, std::function<void(bool)> onClosed)
    : Overlay(node, std::bind_front(onClosed, false)) {
  const PurchaseView view(node);
  // An offer without coins is taken as the one that removes ads.
  const bool isCoins = offer.coins > 0;
  view.icon->SetSprite(isCoins ? "icons/coin_pile_3" : "icons/no_ads");
  view.name->SetText(isCoins ? LocalizeCount("purchaseCoinsText", offer.coins) : Localize("purchaseNoAdsText"));
  view.confirmButton->AddListener(*this, [this, onClosed] { Close(std::bind_front(onClosed, true)); });
}

}  // namespace loramel
