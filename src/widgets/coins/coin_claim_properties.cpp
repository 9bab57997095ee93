/*
 * Fills a claim request from a popup's nodes, leaving coin count, timing and spread at their
 * defaults.
 */
#include "widgets/coins/coin_claim_properties.h"

#include "core/ui/devad_button.h"

namespace loramel {

CoinClaimProperties CoinsToShopButton(int rewardAmount, const Node& start, const DevadButton& shopButton,
                                      const Node& coinTarget, Handle<Node> claimCanvas) {
  // Positions are read now, so nodes that move later do not shift the flight.
  return {.rewardAmount = rewardAmount,
          .animatedText = shopButton.text,
          .claimCanvasTransform = std::move(claimCanvas),
          .targetAnimatedRectTransform = shopButton.holderRectTransform,
          .targetWorldPosition = coinTarget.WorldPosition(),
          .initialWorldPosition = start.WorldPosition()};
}

}  // namespace loramel
