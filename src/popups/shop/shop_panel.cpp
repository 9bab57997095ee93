/*
 * Fits the item list to the panel at each opening, and gives its rows the panel's own coin counter
 * as the target for flying coins.
 */
#include "popups/shop/shop_panel.h"

namespace loramel {
namespace {

constexpr float BOTTOM_BAR_HEIGHT = 280;

}  // namespace

void ShopPanel::Open() {
  // Set either way, so an earlier opening's margin does not linger.
  _view.shopItems->GetNode().Stretch({.bottom = _properties.considerBottomButtonHolder ? BOTTOM_BAR_HEIGHT : 0});
  _view.shopItems->InitializeShopItems({.shopType = ShopType::GAME,
                                        .shopButton = _view.shopButton,
                                        .animationTargetRectTransform = _view.shopButtonCoinAnimationTarget,
                                        .claimCanvasRectTransform = _properties.claimCanvasRectTransform});
}

}  // namespace loramel
