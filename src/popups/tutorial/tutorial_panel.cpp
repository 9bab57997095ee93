/*
 * Runs a popup that dims the screen, lifts one target above the dimming and explains it in a
 * balloon. Open lays everything out unseen, AnimateOpening brings it in, and
 * OnOpeningAnimationComplete adds the hint text, the glow and the hovering. On closing, Close
 * gives the target back and AnimateClosing fades the panel while the node that made room returns.
 * What was changed outside the panel is remembered in _raised, _pointerCatcher, _glow and _aside,
 * from which ReleaseTarget and Settle undo it.
 */
#include "popups/tutorial/tutorial_panel.h"

#include "core/localization/devad_localization.h"
#include "core/popups/popup_manager.h"
#include "core/remote/remote_config_manager.h"

namespace loramel {
namespace {

constexpr int TARGET_SORTING_ORDER = 300;
constexpr float OVERLAY_ALPHA = 230 / 255.0f;
constexpr float OVERLAY_SECONDS = 0.25f;
constexpr float BALLOON_FADE_SECONDS = 0.2f;
constexpr float LARGE_GLOW_SCALE = 1.4f;

constexpr float TAP_TO_CONTINUE_TEXT_OFFSET = 150;
constexpr float TAP_TO_CONTINUE_TEXT_LOW_OFFSET = 55;
constexpr float TAP_TO_CONTINUE_FADE_SECONDS = 0.5f;

// Between the balloon, as high as it hovers, and what it must leave uncovered.
constexpr float ROOM_GAP = 24;

}  // namespace

bool TutorialTapToSkipConfig::IsAllowed() {
  // Without the config service the answer is no, and the value is not read.
  return FindService<RemoteConfigManager>() && Remote(RC::tutorial_tap_to_skip_allowed)->IntValue() == 1;
}

TutorialPanelProperties ButtonTutorial(DevadButton& button, std::string_view textKey, BalloonPlacement placement,
                                       float balloonOffset) {
  return {
      .balloonPlacement = placement,
      .targetRectTransform = button.holderRectTransform,
      .balloonHolderPositionOffset = balloonOffset,
      .tutorialString = Localize(textKey),
      .isFadePanelButtonEnable = TutorialTapToSkipConfig::IsAllowed(),
      .isTargetGlowEnable = true,
      .isBalloonBounceAllowed = true,
      .targetButton = button,
  };
}

void TutorialPanel::Initialize() {
  _view.tutorialFadePanelButton->onClick.Subscribe(*this, [this] { OnCloseButtonClick(); });
}

void TutorialPanel::Open() {
  _view.tutorialFadePanelButton->SetInteractable(_properties.isFadePanelButtonEnable);
  _view.tutorialFadePanelImage->SetAlpha(0);
  SetTapToContinueText();
  // The order matters from here: the hint can stand over the balloon only once that is placed, and
  // MakeRoom measures both.
  SetTutorialBalloonProperties();
  if (_properties.tapToContinueOverBalloon) PlaceTapToContinueOverBalloon();
  MakeRoom();
  // Undoes what an earlier Open may have left raised before this target is raised.
  ReleaseTarget();
  RaiseTarget();
  if (_properties.targetButton) _properties.targetButton->onClick.Subscribe(Phase(), [this] { OnTargetButtonClick(); });
}

void TutorialPanel::SetTapToContinueText() {
  Text& text = *_view.tapToContinueText;
  text.SetAlpha(0);
  text.SetMaxFontSize(_properties.tapToContinueFontSizeMax);
  text.GetNode().SetWidth(_properties.tapToContinueTextSizeX);
  text.GetNode().SetY(_properties.placeTapToContinueLower ? TAP_TO_CONTINUE_TEXT_LOW_OFFSET
                                                          : TAP_TO_CONTINUE_TEXT_OFFSET);
  // Overrides the offset set above. A node whose top is at 400 and a hint 60 high put the hint's
  // position at 430.
  if (const Handle<Node> above = _properties.tapToContinueAbove) {
    Node& node = text.GetNode();
    node.SetWorldPosition({node.WorldPosition().x, above->WorldBounds().max.y + node.WorldBounds().Height() / 2});
  }
}

void TutorialPanel::MakeRoom() {
  // Earlier steps are undone first, so that the bounds below are measured from the original
  // places.
  _aside.Settle();
  const Handle<Node> mover = _properties.makeRoomIn;
  if (!mover || !_properties.keepClear) return;
  const Rect balloon = _view.balloon->GetNode().WorldBounds();
  const Rect clear = _properties.keepClear->WorldBounds();
  // A balloon whose lower edge is level with that of keepClear or higher does not come from below,
  // so nothing moves.
  if (balloon.min.y >= clear.min.y) return;
  float lowest = balloon.max.y + TutorialBalloonController::HOVER_HEIGHT + ROOM_GAP;
  if (_properties.tapToContinueOverBalloon) lowest += _view.tapToContinueText->GetNode().WorldBounds().Height();
  const float overlap = lowest - clear.min.y;
  if (overlap <= 0) return;
  const float rise = std::clamp(overlap, 0.0f, _properties.roomAbove);
  if (rise >= overlap) return _aside.Step(*mover, rise, 1, OVERLAY_SECONDS, Phase());

  // What must stay clear shrinks towards the top, which keeps its risen place.
  const float top = (_properties.roomTop ? _properties.roomTop : mover)->WorldBounds().max.y + rise;
  // Say the old top is 500, the lower edge of keepClear 100, lowest 180 and roomAbove 40. Then the
  // rise is 40, top is 540 and the scale is (540 - 180) / (540 - 40 - 100) = 0.9.
  const float scale = std::clamp((top - lowest) / (top - rise - clear.min.y), SteppedAside::MIN_SCALE, 1.0f);
  const float pivot = mover->WorldPosition().y;
  // Scaling about the pivot pulls the top down, so the move makes up for it. With the pivot at 300
  // the same example gives 540 - 300 - 0.9 * 200 = 60: the top ends at 360 + 180 = 540 and the
  // lower edge at 360 - 180 = 180, just at lowest.
  _aside.Step(*mover, top - pivot - scale * (top - rise - pivot), scale, OVERLAY_SECONDS, Phase());
}

void TutorialPanel::PlaceTapToContinueOverBalloon() {
  Node& node = _view.tapToContinueText->GetNode();
  const float balloonTop = _view.balloon->GetNode().WorldBounds().max.y + TutorialBalloonController::HOVER_HEIGHT;
  // Half the gap goes below the hint. MakeRoom counts the whole gap and the hint's height, which
  // leaves the other half above it.
  node.SetWorldPosition({node.WorldPosition().x, balloonTop + ROOM_GAP / 2 + node.WorldBounds().Height() / 2});
}

void TutorialPanel::SetTutorialBalloonProperties() {
  _view.balloon->InitializeTutorialBalloon({
      .balloonPlacement = _properties.balloonPlacement,
      .balloonPointerRectTransform = _properties.targetRectTransform,
      .arrowPointerRectTransform = _properties.arrowTargetRectTransform,
      .balloonHolderPositionOffset = _properties.balloonHolderPositionOffset,
      .balloonBgWidth = _properties.ballonSizeX,
      .tutorialString = _properties.tutorialString,
  });
  _view.balloon->GetView().tutorialText->GetNode().SetWidth(_properties.textSizeX);
  // Comes last, because initializing gives the background its full width again.
  _view.balloon->Fold();
}

// The target is often only the visible part of a button, whose own node stays under the overlay.
void TutorialPanel::RaiseTarget() {
  const Handle<Node> target = _properties.targetRectTransform;
  _raised.Raise(target, SortingLayer::TUTORIAL, TARGET_SORTING_ORDER);
  // A target that already catches the pointer is not remembered, or ReleaseTarget would switch off
  // what this panel had not switched on.
  if (!target || target->CatchesPointer()) return;
  target->SetCatchesPointer(true);
  _pointerCatcher = target;
}

void TutorialPanel::ReleaseTarget() {
  // Each exchange empties its field, so a second call leaves the target alone. There is no glow
  // yet if the panel closes before its opening has finished.
  if (const auto glow = std::exchange(_glow, nullptr)) glow->TutorialClosed();
  if (const auto catcher = std::exchange(_pointerCatcher, nullptr)) catcher->SetCatchesPointer(false);
  _raised.Lower();
}

void TutorialPanel::AnimateOpening(Action onComplete) {
  // The ease bends the whole sequence, waits included, and the last wait holds back onComplete.
  Sequence(Phase())
      .Wait(_properties.delayOpeningAnimation)
      .Append(_view.tutorialFadePanelImage->Fade(OVERLAY_ALPHA, OVERLAY_SECONDS))
      .Append(_view.balloon->Unfold())
      .Wait(_properties.delayFadePanelClickEnable)
      .With(Ease::OUT_BACK)
      .OnComplete(std::move(onComplete));
}

void TutorialPanel::OnOpeningAnimationComplete() {
  if (_properties.isFadePanelButtonEnable && !_properties.hideTapToContinueText) {
    _view.tapToContinueText->Fade(1, TAP_TO_CONTINUE_FADE_SECONDS).OwnedBy(Phase());
  }
  if (_properties.isTargetGlowEnable && _properties.targetRectTransform) {
    _glow = TutorialButtonBgParticleScript::PlayBehind(*_properties.targetRectTransform,
                                                       _properties.smallGlow ? 1 : LARGE_GLOW_SCALE);
  }
  if (_properties.isBalloonBounceAllowed) _view.balloon->Hover(Phase());
  Invoke(_properties.OnOpen);
}

void TutorialPanel::OnCloseButtonClick() {
  Invoke(_properties.fadePanelButtonClickAction);
  ClosePopup();
}

// Closes first and then runs the action, the reverse of OnCloseButtonClick. It reads _properties
// after the close, so the panel must still exist when that call returns.
void TutorialPanel::OnTargetButtonClick() {
  auto& popups = Service<PopupManager>();
  // The button's own listener may have opened a popup by now. Otherwise its click is sound enough.
  popups.TopPopup() == this ? popups.CloseTutorialPanel() : ClosePopup();
  Invoke(_properties.targetButtonClickAction);
}

void TutorialPanel::AnimateClosing(Action onComplete) {
  const Sequence closing = Sequence(Phase())
                               .Append(_view.tutorialFadePanelImage->Fade(0, OVERLAY_SECONDS))
                               .Join(_view.tapToContinueText->Fade(0, OVERLAY_SECONDS))
                               .Join(_view.balloon->GetView().canvasGroup->Fade(0, BALLOON_FADE_SECONDS));
  // Return keeps the recorded places, so OnDestroy can still settle the nodes if this sequence is
  // cut short.
  _aside.Return(closing, OVERLAY_SECONDS);
  closing.OnComplete([this, onComplete = std::move(onComplete)] {
    _aside.Settle();
    Invoke(onComplete);
  });
}

// Whatever ends the panel, what made room for it goes back.
void TutorialPanel::OnDestroy() {
  _aside.Settle();
  Popup::OnDestroy();
}

}  // namespace loramel
