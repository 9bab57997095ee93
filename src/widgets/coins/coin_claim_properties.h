#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace loramel {

class DevadButton;
class Text;

// A request for a handful of coins to pop up around one point and fly to the coin counter.
struct CoinClaimProperties {
  int rewardAmount = 0;
  // The balance that a sequential claim counts up to.
  int temporaryFinalCoinAmount = 0;
  // How many coins fly; at least one does.
  int animatedCoinAmount = 7;
  // The counter's text. May be empty.
  Handle<Text> animatedText;
  // The coins go under this node, and with it if it is destroyed. When empty, they go under the claim layer.
  Handle<Node> claimCanvasTransform;
  // Pulses at every landing. May be empty.
  Handle<Node> targetAnimatedRectTransform;
  Vec2 targetWorldPosition{0};
  Vec2 initialWorldPosition{0};
  float animationDelay = 0;
  float movementDuration = 0.75f;
  float spawnRadius = 1.25f;
  float movementOvershoot = DEFAULT_OVERSHOOT;
  // Runs exactly once, when the last coin is due, whatever has become of the screen: wrap it in `WhileAlive`.
  Action OnCompleteCallback;
  // Puts the coins under the parent of `claimCanvasTransform` instead.
  bool useClaimParent = false;
};

// A request for one coin to rise from each letter of a word in the word list.
struct WordDisplayCoinClaimProperties {
  std::vector<Vec2> worldPositions;
  // Pulses at every landing.
  Handle<Node> shopHolderRectTransform;
  Handle<Node> coinTargetRectTransform;
  Handle<Node> coinAnimationParent;
  // Its height sizes the coins.
  Handle<Node> wordDisplayHolderRectTransform;
  Handle<Text> animatedText;
  int rewardAmount = 0;
};

// The usual request of a popup: from one of its nodes to the coin icon of a shop button, which counts and pulses.
CoinClaimProperties CoinsToShopButton(int rewardAmount, const Node& start, const DevadButton& shopButton,
                                      const Node& coinTarget, Handle<Node> claimCanvas);

}  // namespace loramel
