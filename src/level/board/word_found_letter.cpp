/*
 * Makes a flying copy of a board letter and moves it to a character's place at the destination.
 * Initialize must come first: it puts the copy over the board's letter and keeps the font size
 * from which both Animate overloads work out their final scale. Each overload corrects the target
 * through CentreFor, then builds a tween that reads its starting position and scale only when it
 * begins. One moves by easing each axis, the other asks a ListFlight for position, growth and
 * alpha.
 */
#include "level/board/word_found_letter.h"

#include "core/ui/rect_transform_class.h"
#include "engine/templates/view.h"
#include "engine/text/text.h"
#include "level/board/letter.h"

namespace loramel {

void WordFoundLetter::Initialize(const Letter& source, Node& destination) {
  Node& node = GetNode();
  node.SetParent(destination);
  ResetTransform(node);
  node.SetSize(source.GetNode().Size());
  // Set after the parent and the reset, either of which could otherwise shift the letter off the
  // one it covers.
  node.SetWorldPosition(source.WorldPosition());
  node.SetActive(true);

  _fontSize = source.GetFontSize();
  const Handle<Text> text = View(node).Bind("");
  text->SetText(source.TextComponent().GetText());
  text->SetFont(source.TextComponent().GetFont());
  text->SetFontSize(_fontSize);
  // A pooled copy may have ended its last flight partly faded.
  text->SetAlpha(1);
}

// Its glyph's bearings leave the ink off the middle of its box; it is the capitals' middle that lands on the target.
Vec2 WordFoundLetter::CentreFor(Vec2 target, Vec2 finalScale) const {
  const Handle<Text> text = View(GetNode()).Bind("");
  if (!text || text->GetCharacters().empty()) return target;
  // The offset shrinks with the letter: a capital's middle at (4, 10) and a scale of 0.5 put the
  // box for target (100, 50) at (98, 45).
  return target - text->CapCenter(0) * finalScale;
}

Tween WordFoundLetter::Animate(Vec2 targetLocalPosition, float finalFontSize, float duration, float delay,
                               Approach approach) {
  Node& node = GetNode();
  // The text keeps its font size and the node is scaled instead: 80 down to 40 gives 0.5. A font
  // size of zero leaves the scale at 1 and avoids the division.
  const Vec2 finalScale(_fontSize > 0 ? finalFontSize / _fontSize : 1);
  targetLocalPosition = CentreFor(targetLocalPosition, finalScale);
  const auto begin = [&node, targetLocalPosition, finalScale, approach]() -> Tween::Step {
    return [&node, from = node.LocalPosition(), to = targetLocalPosition, startScale = node.Scale(), finalScale,
            approach](float t) {
      const bool straight = approach == Approach::STRAIGHT;
      // Halfway through, the leading axis and the scale have covered 0.875 of their way and the
      // trailing axis 0.5. On a straight flight both use the same ease, so the path doesn't bend.
      const float leading = Evaluate(straight ? Ease::OUT_QUAD : Ease::OUT_CUBIC, t);
      const float trailing = Evaluate(straight ? Ease::OUT_QUAD : Ease::IN_OUT_QUAD, t);
      const bool horizontalFirst = approach == Approach::HORIZONTAL_FIRST;
      node.SetLocalPosition({Lerp(from.x, to.x, horizontalFirst ? leading : trailing),
                             Lerp(from.y, to.y, horizontalFirst ? trailing : leading)});
      node.SetScale(Lerp(startScale, finalScale, leading));
    };
  };
  return Sequence(*this).Wait(delay).Append(Tween::Make(node, duration, begin).With(Ease::LINEAR));
}

// Along the way into its word's paper.
Tween WordFoundLetter::Animate(Vec2 targetLocalPosition, float finalFontSize, float duration, float delay,
                               const ListEntry& entry) {
  Node& node = GetNode();
  const Vec2 finalScale(_fontSize > 0 ? finalFontSize / _fontSize : 1);
  const Handle<Text> text = View(node).Bind("");
  targetLocalPosition = CentreFor(targetLocalPosition, finalScale);
  const auto begin = [&node, text, targetLocalPosition, finalScale, entry]() -> Tween::Step {
    return [&node, text, flight = ListFlight(node.LocalPosition(), targetLocalPosition, entry),
            startScale = node.Scale(), finalScale](float t) {
      const ListFlight::Point point = flight.At(t);
      node.SetLocalPosition(point.position);
      node.SetScale(Lerp(startScale, finalScale, point.grown));
      if (text) text->SetAlpha(point.alpha);
    };
  };
  // Linear, because the flight does its own pacing from the plain share of time; another ease here
  // would distort it.
  return Sequence(*this).Wait(delay).Append(Tween::Make(node, duration, begin).With(Ease::LINEAR));
}

}  // namespace loramel
