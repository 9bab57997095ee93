/*
 * Places a text balloon above or below a target and animates it. InitializeTutorialBalloon stores
 * the properties and the size, and Place derives position, side and arrow from them, again in each
 * late update. The animations change only inner nodes of the view and leave the root to Place, so
 * the balloon can fold or hover while it follows a moving target.
 */
#include "popups/tutorial/tutorial_balloon_controller.h"

namespace loramel {
namespace {

constexpr float ARROW_WIDTH = 44;
// Keeps the arrow off the rounded corners.
constexpr float ARROW_INSET = 78;

constexpr float UNFOLD_SECONDS = 0.25f;
// Stretches the opening from 0.25 to 1.25 seconds, so the unfolding takes only the first fifth of
// the eased progress.
constexpr float REST_AFTER_OPENING = 1;
constexpr float ENTRY_SLIDE_DISTANCE = 60;
constexpr float HOVER_SECONDS = 1;

}  // namespace

TutorialBalloonController::TutorialBalloonController(Node& node)
    : Component(node), _view(node), _size(_view.tutorialBackground->Size()) {
  SetWantsUpdates(true);
}

void TutorialBalloonController::InitializeTutorialBalloon(TutorialBalloonProperties properties) {
  _properties = std::move(properties);
  if (!_properties.arrowPointerRectTransform) {
    _properties.arrowPointerRectTransform = _properties.balloonPointerRectTransform;
  }
  if (_properties.balloonBgWidth > 0) _size.x = _properties.balloonBgWidth;
  if (_properties.balloonBgHeight > 0) _size.y = _properties.balloonBgHeight;

  GetNode().SetSize(_size);
  _view.tutorialBackground->SetSize(_size);
  _view.tutorialHolder->SetY(0);
  _view.canvasGroup->SetAlpha(1);
  _view.tutorialText->SetText(_properties.tutorialString);
  Place();
}

void TutorialBalloonController::HangBelow(Node& target, float gap) {
  _properties.balloonPlacement = BalloonPlacement::DOWN;
  _properties.balloonPointerRectTransform = target;
  _properties.arrowPointerRectTransform = target;
  // Half of both heights plus the gap leaves the gap between the facing edges: a target 100 high,
  // a balloon 200 high and a gap of 20 give 170.
  _properties.balloonHolderPositionOffset = (target.Height() + _size.y) / 2 + gap;
  Place();
}

void TutorialBalloonController::Place() {
  if (!_properties.balloonPointerRectTransform || !_properties.arrowPointerRectTransform) return;
  const Node& screen = *GetNode().Parent();
  const float targetY = screen.ToLocal(_properties.balloonPointerRectTransform->WorldCenter()).y;
  const float offset = _properties.balloonHolderPositionOffset;

  _side = _properties.balloonPlacement == BalloonPlacement::UP ? 1 : -1;
  // Tests the balloon's far edge. With the target at 100, an offset of 200 and a height of 160 it
  // lies at 380; on a screen that ends at 350 the balloon flips, and its middle goes to -100. The
  // other side is taken without a test.
  if (!screen.LocalRect().Contains({0, targetY + _side * (offset + _size.y / 2)})) _side = -_side;
  GetNode().SetY(targetY + _side * offset);

  // In a balloon 1168 wide the arrow can go 506 to either side of the middle. The width must be at
  // least 156, or the bounds given to clamp would cross.
  const float reach = _size.x / 2 - ARROW_INSET;
  const float arrowX = screen.ToLocal(_properties.arrowPointerRectTransform->WorldCenter()).x;
  _view.tutorialBottomArrow->SetActive(_side > 0);
  _view.tutorialTopArrow->SetActive(_side < 0);
  for (const auto& arrow : {_view.tutorialBottomArrow, _view.tutorialTopArrow}) {
    arrow->SetX(std::clamp(arrowX, -reach, reach));
  }
}

// Leaves _size and the root alone, so the folded balloon is still placed and measured at full
// size, and Unfold knows which width to return to.
void TutorialBalloonController::Fold() {
  _view.tutorialBackground->SetWidth(0);
  _view.tutorialBottomArrow->SetWidth(0);
  _view.tutorialTopArrow->SetWidth(0);
  _view.tutorialText->SetAlpha(0);
}

Tween TutorialBalloonController::Unfold() {
  return Sequence(*this)
      .Append(_view.tutorialBackground->ResizeX(_size.x, UNFOLD_SECONDS))
      .Join(_view.tutorialBottomArrow->ResizeX(ARROW_WIDTH, UNFOLD_SECONDS))
      .Join(_view.tutorialTopArrow->ResizeX(ARROW_WIDTH, UNFOLD_SECONDS))
      .Join(_view.tutorialText->Fade(1, UNFOLD_SECONDS));
}

// The ease bends the rest too, which makes the unfolding a snap.
void TutorialBalloonController::OpenTutorialBalloon() {
  Sequence(*this).Append(Unfold()).Wait(REST_AFTER_OPENING).With(Ease::OUT_BACK);
}

void TutorialBalloonController::PlayEntryAnimation(float seconds) {
  // Starts 60 nearer to the target. The direction comes from _side, so Place must have run before.
  _view.tutorialHolder->SetY(-_side * ENTRY_SLIDE_DISTANCE);
  _view.canvasGroup->SetAlpha(0);
  _view.tutorialHolder->MoveY(0, seconds);
  _view.canvasGroup->Fade(1, seconds);
}

void TutorialBalloonController::Hover(const Owner& owner) {
  _view.tutorialHolder->MoveY(HOVER_HEIGHT, HOVER_SECONDS)
      .With(Ease::IN_OUT_SINE)
      .Loops(FOREVER, Loop::YOYO)
      .OwnedBy(owner);
}

}  // namespace loramel
