#pragma once

#include "core/popups/popup.h"

namespace loramel {

// What a popup that pays coins into its opener's counter is opened with.
struct CoinPayingPopupProperties : PopupProperties {
  // The opener's coin counter, and its coin icon.
  Handle<DevadButton> shopButton;
  Handle<Node> shopButtonCoinTarget;
  Handle<Node> claimCanvasRectTransform;
};

}  // namespace loramel
