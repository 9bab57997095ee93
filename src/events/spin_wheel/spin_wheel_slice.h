#pragma once

#include "engine/particles/particle_system.h"
#include "engine/render/image.h"
#include "engine/templates/view.h"
#include "engine/text/text.h"
#include "payloads/reward_info.h"

namespace loramel {

// One slice of the wheel: it shows a prize, and presents it once it has been won.
class SpinWheelSlice final : public Component {
 public:
  explicit SpinWheelSlice(Node& node) : Component(node), _view(node) {}

  void Initialize(Rewards rewards);
  const Rewards& GetRewardTuples() const { return _rewards; }

  // The slice lights up and its prize leaps off the wheel. A gift box is opened in `BoxClaimPanel` instead, and
  // completes when that has closed.
  void SliceClaimAnimation(Action onComplete);

 private:
  struct Parts : View {
    using View::View;
    Handle<Image> claimedBg = Bind("claimedBg");
    Handle<Node> rewardItem = Bind("rewardItem");
    Handle<Image> rewardImage = Bind("rewardItem/icon");
    Handle<Text> rewardText = Bind("rewardItem/amount");
    Handle<ParticleSystem> chargeParticle = Bind("chargeParticle");
    Handle<ParticleSystem> bumpParticle = Bind("bumpParticle");
    Handle<ParticleSystem> coinBumpParticle = Bind("coinBumpParticle");
    Handle<ParticleSystem> sparkParticle = Bind("sparkParticle");
  };

  bool IsGiftBox() const { return _rewards.size() > 1; }
  Sequence Charge();
  Sequence PresentGiftBox(Action onClosed);
  Sequence PresentReward();
  void PlayBump(const Reward& reward);
  float UprightRotation() const;

  Parts _view;
  Rewards _rewards;
};

}  // namespace loramel
