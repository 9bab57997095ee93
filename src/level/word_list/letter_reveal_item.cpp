/*
 * Flies a copy of a board letter into the word list and hides it on arrival. Initialize lays the
 * copy over its source and must come before Animate, which starts from the size and trail set
 * there. Animate puts the wait, the trail and the landing around Move, which goes straight to the
 * place or, given an entry, along a ListFlight.
 */
#include "level/word_list/letter_reveal_item.h"

#include "engine/particles/trail.h"
#include "engine/templates/view.h"
#include "engine/text/text.h"
#include "level/board/letter.h"

namespace loramel {
namespace {

constexpr float TRAIL_WIDTH_EMS = 0.01f * WORLD_UNIT;
// The share of the flight for which the trail is laid.
constexpr float TRAIL_SHARE = 0.9f;

}  // namespace

LetterRevealItem::LetterRevealItem(Node& node)
    : IPoolable(node), _text(View(node).Bind("letter")), _trail(View(node).Bind("trail")) {}

void LetterRevealItem::Initialize(const Letter& source, Node& destination, std::optional<Color> trailColor) {
  Node& node = GetNode();
  // The world position is set after the parent, so that it holds under the new one.
  node.SetParent(destination);
  node.SetWorldPosition(source.WorldPosition());
  node.SetActive(true);

  _text->SetText(source.TextComponent().GetText());
  _text->SetFont(source.TextComponent().GetFont());
  _text->SetAlpha(1);
  SetFontSize(source.GetFontSize());

  _trail->GetNode().SetActive(trailColor.has_value());
  _trail->SetColor(trailColor.value_or(Color::CLEAR));
  _trail->SetEmitting(true);
}

Tween LetterRevealItem::Animate(const PlaceOf& place, float duration, float delay,
                                const std::optional<ListEntry>& entry, Action onLanded) {
  if (delay > 0) {
    _text->SetAlpha(0);
    _trail->SetEmitting(false);
  }
  // The trail stops at a time counted from the start of the sequence: with a delay of 0.2 and a
  // duration of 0.5, at 0.2 + 0.5 * 0.9 = 0.65, just before the landing at 0.7.
  return Sequence(UntilReturned())
      .Wait(delay)
      .Call([this] {
        _text->SetAlpha(1);
        _trail->SetEmitting(true);
      })
      .Append(Move(place, duration, entry))
      .CallAt(delay + duration * TRAIL_SHARE, [this] { _trail->SetEmitting(false); })
      .Call([this, onLanded] {
        Invoke(onLanded);
        _text->SetAlpha(0);
      })
      .Wait(_trail->IsRunning() ? _trail->settings.seconds : 0);
}

Tween LetterRevealItem::Move(const PlaceOf& place, float duration, const std::optional<ListEntry>& entry) {
  Node& node = GetNode();
  const Place start = place().value_or(Place{node.WorldPosition(), _text->GetFontSize()});
  // Kept in the parent's space, so that the target moves along with the parent.
  const Vec2 target = node.Parent()->ToLocal(start.world);
  if (!entry) {
    return Sequence(*this)
        .Append(node.MoveLocal(target, duration))
        .Join(TweenValue(*this, _text->GetFontSize(), start.fontSize, duration,
                         [this](float size) { SetFontSize(size); }));
  }
  const auto begin = [this, &node, target, place, entry = *entry]() -> Tween::Step {
    return [this, &node, flight = ListFlight(node.LocalPosition(), target, entry), target, place,
            startSize = _text->GetFontSize()](float t) {
      const ListFlight::Point point = flight.At(t);
      const std::optional<Place> now = place();
      // The flight is planned once, towards `target`. What the place has moved since is added on
      // top, and once the place is gone the letter flies on to the planned target at its last
      // size.
      const Vec2 moved = now ? node.Parent()->ToLocal(now->world) - target : Vec2(0);
      node.SetLocalPosition(point.position + moved);
      if (now) SetFontSize(Lerp(startSize, now->fontSize, point.grown));
      _text->SetAlpha(point.alpha);
      // Its trail would go on without it over the words that it passes unseen.
      if (point.alpha < 1) _trail->SetEmitting(false);
    };
  };
  return Tween::Make(node, duration, begin).With(Ease::LINEAR);
}

void LetterRevealItem::SetFontSize(float size) {
  _text->SetFontSize(size);
  _trail->settings.startWidth = size * TRAIL_WIDTH_EMS;
}

}  // namespace loramel
