/*
 * Draws and animates the capsule under a word, and the pulse that spreads from it. The holder node
 * carries the place and the angle, while its child, the line, carries the size and the colour.
 * InitializeLine must run first, since it stores the thickness that the drawing and settling
 * methods build on. The capsule then follows the swipe through DrawLine, is settled by one of the
 * Finalize methods, and may fade or shrink away. The pulse copies its colour, size and middle from
 * the highlight's data.
 */
#include "level/board/word_highlight.h"

#include "core/ui/rect_transform_class.h"
#include "engine/base/random.h"
#include "engine/render/image.h"
#include "engine/templates/view.h"

namespace loramel {
namespace {

constexpr Vec2 LEFT_MIDDLE{0, 0.5f};
constexpr float SETTLED_THICKNESS = 0.85f;
constexpr float FADE_IN_SECONDS = 0.3f;

constexpr float SHRINK_DRIFT_LEFT = 180;
constexpr float SHRINK_DRIFT_RIGHT = 20;
constexpr float SHRUNK_FADE_SECONDS = 0.1f;

constexpr float PULSE_SECONDS = 0.5f;
constexpr float PULSE_GROWTH = 50;

}  // namespace

WordHighlight::WordHighlight(Node& node) : IPoolable(node), _lineImage(View(node).Bind("line")) {}

Node& WordHighlight::Line() const { return _lineImage->GetNode(); }

Color WordHighlight::HighlightColor() const { return _lineImage->GetColor(); }

void WordHighlight::InitializeLine(float size, Vec2 startPosition, Color highlightColor) {
  _minSize = size;
  // Clears the rotation that a pooled holder kept from its last word.
  ResetTransform(Holder());
  Holder().SetPosition(startPosition);
  Holder().SetActive(true);
  _lineImage->SetColor(highlightColor);
  Line().SetPivot(LEFT_MIDDLE);
  Line().SetSize(Vec2(size));
  // Half a thickness to the left puts the near cap's centre on the holder's origin, which is the
  // point the capsule turns about.
  Line().SetPosition({-size / 2, 0});
}

void WordHighlight::DrawLine(float angle, float length) {
  // Half a thickness is added beyond each end: size 60 and length 200 give a width of 260, from
  // -30 to 230, so the far cap is centred on 200.
  Line().SetWidth(_minSize + length);
  Holder().SetRotation(angle);
}

void WordHighlight::FinalizeLine(Vec2 startingPosition, Vec2 finalPosition, Color finalColor) {
  const Vec2 span = finalPosition - startingPosition;
  _lineImage->SetColor(finalColor);
  // Only the height is thinned; DrawLine still adds the full _minSize to the length.
  Line().SetHeight(_minSize * SETTLED_THICKNESS);
  Holder().SetPosition(startingPosition);
  DrawLine(Degrees(std::atan2(span.y, span.x)), glm::length(span));
}

void WordHighlight::FinalizeSingleLetter(Color finalColor) {
  _lineImage->SetColor(finalColor);
  Line().SetSize(Vec2(_minSize * SETTLED_THICKNESS));
  // With the pivot in the middle and no offset, the smaller dot stays centred on its letter.
  Line().SetPivot(Vec2(0.5f));
  Line().SetPosition(Vec2(0));
}

void WordHighlight::PlayFadeInAnimation() {
  // An earlier fade left running would go on changing the same alpha.
  _lineImage->KillTweens();
  _lineImage->SetAlpha(0);
  _lineImage->Fade(1, FADE_IN_SECONDS);
}

void WordHighlight::PlayFadeOutAnimation(float duration) {
  _lineImage->KillTweens();
  _lineImage->Fade(0, duration);
}

void WordHighlight::PlayShrinkAnimation(float delay, float duration, Vec2 targetSizeDelta,
                                        float movementTargetYPosition) {
  const float x = Holder().Position().x + Random::Range(-SHRINK_DRIFT_LEFT, SHRINK_DRIFT_RIGHT);
  CompleteTweens(*_lineImage);
  // Takes half the time of the move, so with a duration of 1 second and no delay the capsule is
  // small at 0.5, faded out by 0.6, and the holder travels on unseen until 1.
  Line().Resize(targetSizeDelta, duration / 2).After(delay).OnComplete([this] {
    _lineImage->Fade(0, SHRUNK_FADE_SECONDS);
  });
  Holder().Move(CalculateTargetPosition({x, movementTargetYPosition}), duration).After(delay).With(Ease::IN_OUT_QUART);
}

// Where the holder must stand for the capsule's middle to be at the target.
Vec2 WordHighlight::CalculateTargetPosition(Vec2 target) const {
  // A negative x means that the parent is turned by more than a quarter, so up on the screen is
  // down in its space.
  const bool isBoardTurned = UnitVector(Holder().Parent()->WorldRotation()).x < 0;
  if (isBoardTurned) target.y = -target.y;
  // With the pivot centred, the line's x is how far the capsule's middle lies along the word. At
  // rotation 0 and x 100, a target of (30, 200) puts the holder at (-70, 200).
  return target - UnitVector(Holder().Rotation()) * Line().Position().x;
}

WordHighlightData WordHighlight::GetHighlightData() const {
  // The position is the pivot's, so the rectangle's centre is added to reach the middle whichever
  // pivot is set: -30 + 130 = 100 for a capsule 260 wide with its pivot on the left.
  return {HighlightColor(), Line().Size(), Line().Position() + Line().LocalRect().Center()};
}

void WordHighlight::Reset() { Holder().SetActive(false); }

Tween WordHighlightFoundPulse::Play(const WordHighlight& highlight) {
  const WordHighlightData data = highlight.GetHighlightData();
  Node& node = GetNode();
  node.SetParent(highlight.Holder());
  ResetTransform(node);
  node.SetPosition(data.pulsePositionLocal);
  node.SetSize(data.lineSizeDelta);
  node.SetActive(true);

  const Handle<Image> image = View(node).Bind("");
  image->SetColor(data.lineColor);
  image->Fade(0, PULSE_SECONDS);
  // Growth and fade last equally long, so the pulse is clear by the time the returned tween ends.
  return node.Resize(data.lineSizeDelta + PULSE_GROWTH, PULSE_SECONDS);
}

}  // namespace loramel
