#pragma once

#include "economy/rewards/reward_text.h"
#include "engine/text/text.h"
#include "widgets/rewards/gift_box_reward_item.h"

namespace loramel {

// One stop on the weekend event's bar: its threshold, a gift box above it, and a tick once the box is open.
class WeekendEventGiftBoxRewardItem final : public Component {
 public:
  explicit WeekendEventGiftBoxRewardItem(Node& node) : Component(node), _view(node) {}

  void Initialize(const Milestone& tier, bool isOpened);

  // Hides the box, for `BoxClaimPanel` to jump from its place.
  Handle<Node> TakeBox();
  // The box comes back open and is ticked off.
  void TickAppear();

 private:
  struct Parts : View {
    using View::View;
    Handle<GiftBoxRewardItem> gift = Attach<GiftBoxRewardItem>("gift");
    Handle<Text> segmentText = Bind("segmentText");
    Handle<Node> tick = Bind("tick");
    Handle<ParticleSystem> tickParticle = Bind("tickParticle");
  };

  void ShowBox(bool isOpened);

  Parts _view;
};

}  // namespace loramel
