#pragma once

#include "engine/particles/particle_system.h"
#include "engine/templates/view.h"
#include "engine/text/text.h"
#include "payloads/reward_info.h"

namespace loramel {

// One reward of a gift box: it rises out of the box, shows itself, and is collected. It destroys itself at the end of
// its collection, which may come after the panel has closed.
class RewardHolderController final : public Component {
 public:
  // Both positions are anchored ones. It is hidden until it rises.
  RewardHolderController(Node& node, const Reward& reward, Vec2 size, Vec2 boxPosition, Vec2 showcasePosition);

  ItemType GetItemType() const { return _itemType; }

  void AnimateToShowcaseLocation(float delay);
  // The amount and a glow appear only once it has arrived.
  void AnimateToShowcaseLocationWithGlowAnimation(float delay);

  // Makes way for the flying coins.
  void AnimateCoinClaim();
  void AnimateObjectMovement(float delay, Node& target, Action onArrival);
  // Shrinks away where it stands, and bursts.
  void ScaleCollectAnimation(float delay, Action soundAction);

 private:
  struct Parts : View {
    using View::View;
    Handle<Node> body = Bind("body");
    Handle<Node> rewardIcon = Bind("icon");
    Handle<Text> amountText = Bind("amount");
    Handle<Node> glow = Bind("glow");
    Handle<ParticleSystem> burst = Bind("burst");
  };

  Sequence Rise(float delay);

  Parts _view;
  ItemType _itemType;
  Vec2 _showcasePosition;
};

}  // namespace loramel
