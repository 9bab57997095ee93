#pragma once

#include "engine/particles/particle_system.h"
#include "engine/render/image.h"
#include "engine/templates/view.h"
#include "engine/text/text.h"
#include "payloads/reward_info.h"

namespace loramel {

// One reward on a tier's card.
class DailyWordMasterQuestPopupRewardItem final : public Component {
 public:
  // Into the claim animation, by when the picture has flown far enough for the card to carry on.
  static constexpr float HAND_OVER_SECONDS = 1.45f;

  explicit DailyWordMasterQuestPopupRewardItem(Node& node) : Component(node), _view(node) {}

  // The grand prize shows its coins as a heap.
  void Show(const Reward& reward, bool isGrandPrize = false);
  void SetSparkleParticleStatus(bool on);
  Node& Picture() const { return _view.image->GetNode(); }

  // It charges up, bursts and flies off, and is then hidden.
  Tween RewardItemClaimAnimation(bool isSoundAndHapticOn);

 private:
  struct Parts : View {
    using View::View;
    Handle<Image> image = Bind("picture");
    Handle<Text> amountText = Bind("amount");
    Handle<Image> glowImage = Bind("glow");
    Handle<Node> sparkles = BindOptional("sparkles");
    Handle<ParticleSystem> chargeParticle = Bind("chargeParticle");
    Handle<ParticleSystem> bumpParticle = Bind("bumpParticle");
  };

  const Parts _view;
};

}  // namespace loramel
