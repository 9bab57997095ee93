#pragma once

#include "core/popups/popup.h"
#include "engine/render/image.h"
#include "popups/tutorial/raised_nodes.h"
#include "popups/tutorial/stepped_aside.h"
#include "popups/tutorial/tutorial_balloon_controller.h"
#include "popups/tutorial/tutorial_button_bg_particle_script.h"

namespace loramel {

struct TutorialTapToSkipConfig {
  // Whether a tap beside its button may end a tutorial.
  static bool IsAllowed();
};

struct TutorialPanelProperties : PopupProperties {
  // The other side is taken when this one has no room.
  BalloonPlacement balloonPlacement = BalloonPlacement::UP;
  // Stays bright, and can be pressed.
  Handle<Node> targetRectTransform;
  // By default the target.
  Handle<Node> arrowTargetRectTransform;
  float ballonSizeX = 1168;
  // From the middle of the target to the middle of the balloon.
  float balloonHolderPositionOffset = 0;
  float textSizeX = 1064;
  std::string tutorialString;

  float delayOpeningAnimation = 0;
  float delayFadePanelClickEnable = 0;
  // A tap beside the target closes the panel.
  bool isFadePanelButtonEnable = false;
  bool hideTapToContinueText = false;
  bool isTargetGlowEnable = false;
  bool isBalloonBounceAllowed = false;
  bool smallGlow = false;
  bool placeTapToContinueLower = false;
  Action fadePanelButtonClickAction;
  float tapToContinueFontSizeMax = 75;
  float tapToContinueTextSizeX = 1150;

  // Pressing it runs the action, once, and closes the panel. Its other listeners hear the press as ever.
  Handle<Button> targetButton;
  Action targetButtonClickAction;

  // For a balloon that would stand over `keepClear` from below: `makeRoomIn` rises out of its way while the panel
  // shows, by `roomAbove` at most, then shrinks towards the top of `roomTop` (by default its own) as far as it must,
  // and settles back as it closes.
  Handle<Node> makeRoomIn;
  Handle<Node> keepClear;
  float roomAbove = 0;
  Handle<Node> roomTop;
  // The tap-to-continue line stands just above this instead, where its usual place is taken.
  Handle<Node> tapToContinueAbove;
  // Or just above the balloon, in room made for it too.
  bool tapToContinueOverBalloon = false;
};

// A glowing button under a hovering balloon, which is what most tutorials are.
TutorialPanelProperties ButtonTutorial(DevadButton& button, std::string_view textKey, BalloonPlacement placement,
                                       float balloonOffset);

struct TutorialPanelView : IPopupView {
  using IPopupView::IPopupView;
  Handle<Button> tutorialFadePanelButton = Bind("tutorialFadePanel");
  Handle<Image> tutorialFadePanelImage = Bind("tutorialFadePanel");
  Handle<TutorialBalloonController> balloon = Attach<TutorialBalloonController>("balloon");
  Handle<Text> tapToContinueText = Bind("tapToContinueText");
};

// Darkens everything but one element of the screen and explains that in a balloon. `OnClose` reports its end, whether
// the player or its owner (`PopupManager::CloseTutorialPanel`) has closed it.
class TutorialPanel final : public Popup<TutorialPanelView, TutorialPanelProperties> {
 public:
  static constexpr PopupDescription DESCRIPTION{
      .className = "TutorialPanel", .popupType = PopupType::TUTORIAL, .affectedFromSafeArea = false};
  using Popup::Popup;

 private:
  void Initialize() override;
  void Open() override;
  void AnimateOpening(Action onComplete) override;
  void OnOpeningAnimationComplete() override;
  void OnCloseButtonClick() override;
  void Close() override { ReleaseTarget(); }
  void AnimateClosing(Action onComplete) override;
  void OnDestroy() override;

  void OnTargetButtonClick();
  void SetTapToContinueText();
  void SetTutorialBalloonProperties();
  void RaiseTarget();
  void ReleaseTarget();
  void MakeRoom();
  void PlaceTapToContinueOverBalloon();

  RaisedNodes _raised;
  // The target, if it catches the pointer only for this tutorial.
  Handle<Node> _pointerCatcher;
  Handle<TutorialButtonBgParticleScript> _glow;
  // What rose out of the balloon's way.
  SteppedAside _aside;
};

}  // namespace loramel
