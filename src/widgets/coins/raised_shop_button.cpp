/*
 * Gives a button a sorting override and stops it catching the pointer, then undoes both in
 * `Lower`.
 */
#include "widgets/coins/raised_shop_button.h"

#include "core/ui/devad_button.h"

namespace loramel {
namespace {

constexpr int ORDER_OVER_DIALOGS = 20;

}  // namespace

void RaisedShopButton::Raise(const Handle<DevadButton>& shopButton) {
  // A second raise first lowers the button lifted before, as `_lift` can remember only one.
  Lower();
  if (!shopButton) return;
  _lift = shopButton->GetNode().Add<SortingOverride>(SortingLayer::POPUP, ORDER_OVER_DIALOGS);
  shopButton->GetNode().SetCatchesPointer(false);
}

void RaisedShopButton::Lower() {
  if (!_lift) return;
  _lift->GetNode().SetCatchesPointer(true);
  std::exchange(_lift, nullptr)->Remove();
}

}  // namespace loramel
