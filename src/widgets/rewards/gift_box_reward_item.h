#pragma once

#include "core/ui/devad_button.h"
#include "engine/particles/particle_system.h"
#include "engine/render/image.h"
#include "widgets/rewards/reward_balloon_controller.h"

namespace loramel {

// A gift box on a track, which tells what it holds when it is tapped. It grants nothing. Its template is
// "Widgets/GiftBoxRewardItem".
class GiftBoxRewardItem : public Component {
 public:
  struct Parts : View {
    using View::View;
    Handle<DevadButton> giftBoxButton = Bind("giftBoxButton");
    Handle<Image> box = Bind("box");
    Handle<Image> lid = Bind("lid");
    // Idle until it is played.
    Handle<ParticleSystem> glimmerParticleSystem = Bind("glimmer");
    Handle<RewardBalloonController> rewardBalloonController = Attach<RewardBalloonController>("rewardBalloon");
  };

  explicit GiftBoxRewardItem(Node& node);

  // The balloon opens above the box and widens to the left.
  void Initialize(const RewardInfo& rewardInfo, float balloonPositionOffset = 25);
  void EditRewardBalloonContainer(const RewardInfo& rewardInfo) {
    view.rewardBalloonController->EditRewardContainer(rewardInfo);
  }

  void SetRewardButtonInteractable(bool interactable) { view.giftBoxButton->SetInteractable(interactable); }
  void SetRewardButtonForMenuModule(bool isMenuButton) { view.giftBoxButton->SetMenuModuleButton(isMenuButton); }

  const Parts view;

 protected:
  void InitializeBalloon(const RewardInfo& rewardInfo, RewardBallonVerticalLocation vertical,
                         RewardBalloonHorizontalLocation horizontal, float offset);
  virtual void OnGiftBoxClicked() { view.rewardBalloonController->BalloonOpeningAnimation(); }
};

using LevelProgressRewardItem = GiftBoxRewardItem;
using CollectionGiftBoxRewardItem = GiftBoxRewardItem;

}  // namespace loramel
