/*
 * Plays a looping swipe over a word: the hand presses, a capsule grows along the stroke with a
 * trail, then both fade. PlaceOver has to come first, since it supplies the letter and the gesture
 * that Animate reads. Each late update puts the node back on the first letter and may switch the
 * hand's side, which restarts a running loop. Stop sets the hidden starting pose from which
 * Animate builds its sequence.
 */
#include "level/tutorial/swipe_hand.h"

#include "engine/scene/scene.h"
#include "level/board/color_constants.h"
#include "level/board/letter.h"
#include "wordsearch/levels/word.h"

namespace loramel {
namespace {

constexpr float PRESS_SECONDS = 0.4f;
constexpr float PRESSED_SCALE = 0.65f;
constexpr float CAPSULE_ALPHA = 0.5f;
constexpr float STROKE_SECONDS = 0.8f;
constexpr float HOLD_SECONDS = 0.05f;
constexpr float CAPSULE_FADE_SECONDS = 0.5f;
constexpr float LIFT_DELAY = 0.2f;
constexpr float LIFT_SECONDS = 0.5f;
constexpr float LIFTED_SCALE = 0.85f;
constexpr float REST_SECONDS = 0.5f;

Color SwipeColorFrom(const Letter& letter) {
  return letter.IsHinted() ? ColorConstants::GetNextSwipeColorWithoutSwiping(letter.highlightColorIndex)
                           : ColorConstants::GetNextSwipeColorWithoutSwiping();
}

}  // namespace

SwipeHand::SwipeHand(Node& node) : Component(node), _view(node) {
  SetWantsUpdates(true);
  Stop();
}

void SwipeHand::PlaceOver(const Word& word, float maxWidth) {
  _firstLetter = word.letters.front();
  _gesture = SwipeGesture::Over(word, maxWidth);
  Node& capsule = _view.imaginarySwipeHighlight->GetNode();
  capsule.SetPosition(_gesture.CapsuleStart());
  capsule.SetRotation(_gesture.angle);
  // Needs the new gesture, from which it chooses the hand's side. Stop comes last, to end a loop
  // still aimed at the previous word and to apply the new thickness and lean.
  FollowBoard();
  Stop();
}

void SwipeHand::FollowBoard() {
  if (!_firstLetter) return;
  const Node& parent = *GetNode().Parent();
  GetNode().SetPosition(parent.ToLocal(_firstLetter->WorldPosition()));
  GetNode().SetScale(_firstLetter->GetNode().Parent()->WorldScale());

  // A left hand only where it stays in view better, so that a window that grows turns it back.
  const bool mirrored = Overflow(true) < Overflow(false);
  if (mirrored == _mirrored) return;
  _mirrored = mirrored;
  // A running loop has the old side's lean in its tweens, so it is built anew; a hand at rest only
  // needs its pose mirrored.
  if (_loop.IsActive()) {
    Animate();
  } else {
    Stop();
  }
}

// Takes the worse of the stroke's two ends. In a window 1080 wide the edges lie at -540 and 540,
// so a hand that reaches to 600 overflows by 60, and one that fits gives 0. When both sides fit,
// FollowBoard's strict comparison keeps the right hand.
float SwipeHand::Overflow(bool mirrored) const {
  const Node& hand = _view.handImage->GetNode();
  const float sign = mirrored ? -1.0f : 1.0f;
  const float edge = Scene::Get().WindowSize().x / 2;
  float overflow = 0;
  for (const auto& [tip, lean] :
       {std::pair(Vec2(0), _gesture.handStartAngle), std::pair(_gesture.end, _gesture.handEndAngle)}) {
    // Uses scale 1 instead of the hand's present scale, which the loop changes; otherwise the
    // chosen side could change with the press.
    const Affine pose = GetNode().WorldTransform() * Affine::From(tip, sign * lean, Vec2(sign, 1)) *
                        Affine::From(hand.Position(), 0, Vec2(1));
    const Rect bounds = pose.Bounds(hand.LocalRect());
    overflow = std::max({overflow, bounds.max.x - edge, -edge - bounds.min.x});
  }
  return overflow;
}

void SwipeHand::Stop() {
  _loop.Kill();
  _view.handRectTransform->SetPosition(Vec2(0));
  _view.handRectTransform->SetScale(Vec2(_mirrored ? -1 : 1, 1));
  _view.handRectTransform->SetRotation(Lean(_gesture.handStartAngle));
  _view.handImage->SetAlpha(0);
  _view.handImage->GetNode().SetScale(1);
  _view.imaginarySwipeHighlight->SetAlpha(0);
  _view.imaginarySwipeHighlight->GetNode().SetSize(Vec2(_gesture.cellSize));
  _view.trailRenderer->GetNode().SetActive(false);
}

void SwipeHand::Animate() {
  Stop();
  Node& holder = *_view.handRectTransform;
  Image& hand = *_view.handImage;
  Image& capsule = *_view.imaginarySwipeHighlight;
  Node& trail = _view.trailRenderer->GetNode();
  capsule.SetColor(SwipeColorFrom(*_firstLetter).WithAlpha(0));

  // One round takes 0.4 for the press, 0.8 for the stroke, 0.05 for the hold, 0.7 until the
  // delayed lift is done and 0.5 of rest, 2.45 seconds together.
  _loop = Sequence(*this)
              .Append(hand.GetNode().ScaleTo(PRESSED_SCALE, PRESS_SECONDS).With(Ease::IN_QUAD))
              .Join(hand.Fade(1, PRESS_SECONDS))
              .Join(capsule.Fade(CAPSULE_ALPHA, PRESS_SECONDS / 2).After(PRESS_SECONDS / 2))
              .Call([&trail] { trail.SetActive(true); })
              .Append(holder.Move(_gesture.end, STROKE_SECONDS).With(Ease::IN_QUAD))
              .Join(holder.RotateTo(Lean(_gesture.handEndAngle), STROKE_SECONDS).With(Ease::IN_QUAD))
              .Join(capsule.GetNode().Resize(_gesture.CapsuleSize(), STROKE_SECONDS).With(Ease::IN_QUAD))
              .Wait(HOLD_SECONDS)
              .Call([&trail] { trail.SetActive(false); })
              .Append(capsule.Fade(0, CAPSULE_FADE_SECONDS))
              .Join(hand.GetNode().ScaleTo(LIFTED_SCALE, LIFT_SECONDS).After(LIFT_DELAY))
              .Join(hand.Fade(0, LIFT_SECONDS / 2).After(LIFT_DELAY))
              .Wait(REST_SECONDS)
              .Loops(FOREVER);
}

}  // namespace loramel
