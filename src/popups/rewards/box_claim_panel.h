#pragma once

#include "core/popups/popup.h"
#include "popups/rewards/claim_gift_box.h"
#include "popups/rewards/reward_holder_controller.h"

namespace loramel {

enum class BoxClaimAnimationType {
  // Coins fly to the shop button and everything else into the play button.
  MOVEMENT,
  // Every reward glows where it stands and shrinks away.
  SCALE,
};

struct BoxClaimPanelProperties : PopupProperties {
  // The gift on the opener's screen, from which the box jumps.
  Handle<Node> giftBoxRectTransform;
  // These five serve MOVEMENT. A reward whose target is missing shrinks away in its place.
  Handle<Node> shopButtonRectTransform;
  Handle<Node> playButtonRectTransform;
  Handle<Node> shopButtonCoinIconRectTransform;
  Handle<Text> animatedCoinText;
  // Each time a reward reaches the play button.
  Action PlayButtonClaimEffectAction;
  // At most once: when the rewards start to fly, or at a skip.
  Action ResetProgressBarAction;
  Rewards rewards;
  BoxClaimAnimationType boxClaimAnimationType = BoxClaimAnimationType::MOVEMENT;
  float tapToSkipDelay = 0;
};

struct BoxClaimPanelView : IPopupView {
  using IPopupView::IPopupView;
  Handle<Image> fadePanelImage = Bind("dimming");
  Handle<Button> tapToSkipButton = Bind("tapToSkipButton");
  Handle<Text> tapToSkipText = Bind("tapToSkipText");
  Handle<ParticleSystem> progressEndParticleSystem = Bind("progressEndParticles");
  Handle<ClaimGiftBox> giftBox = Attach<ClaimGiftBox>("giftBox");
  Handle<Node> giftBoxBottomAnchor = Bind("giftBoxBottomAnchor");
  Handle<Node> rewardsFinalPosition = Bind("rewardsFinalPosition");
  Handle<Node> rewards = Bind("rewards");
};

// Presents a set of rewards: a gift box jumps to the middle of the screen, opens and lets them rise, and they are
// collected. A tap skips it until the coins fly. It grants nothing, so grant the rewards before opening it.
class BoxClaimPanel final : public Popup<BoxClaimPanelView, BoxClaimPanelProperties> {
 public:
  static constexpr PopupDescription DESCRIPTION{.className = "BoxClaimPanel", .popupType = PopupType::CLAIM};
  using Popup::Popup;

 private:
  void Initialize() override;
  void Open() override;
  void OnOpeningAnimationComplete() override;

  void CreateRewardHolders();
  void RevealGifts();
  void PlayMovementClaimAnimation();
  void SendRewardsOff();
  void PlayScaleClaimAnimation();
  void TapToSkipClicked();

  bool IsMovement() const { return _properties.boxClaimAnimationType == BoxClaimAnimationType::MOVEMENT; }
  bool HasFlyingCoins() const;
  void ClaimCoinAnimations(Vec2 start);
  void ResetProgressBar() { Invoke(std::exchange(_properties.ResetProgressBarAction, nullptr)); }
  void ReleaseRewardHolders();

  std::vector<Handle<RewardHolderController>> _rewardHolders;
  std::string _initialCoinText;
  bool _coinAnimStarted = false;
};

}  // namespace loramel
