#include "level/board/list_entry.h"

#include "engine/text/text.h"
#include "engine/tween/ease.h"

namespace loramel {
namespace {

// How far onto its line, from the line's edge to its place, a letter that passed under the paper comes before it
// shows, so that it does not show over the line that it came past.
constexpr float SHOW_ON_LINE = 0.7f;
// How far into the nearest letter that its word shows a letter sliding along its line may reach as it shows, as the
// letters of a word touch, in its own widths.
constexpr float SHOWN_NEIGHBOUR_TOUCH = 0.25f;

const Node* PaperOf(const Node& word) {
  const Node* paper = &word;
  while (paper && paper->Name() != "wordDisplayBg") paper = paper->Parent();
  return paper;
}

// The lowest that anything is written on the paper, apart from the word itself: what a letter rising to its line
// would pass.
float LowestInkBesides(const Node& paper, const Node& word) {
  const Rect sheet = paper.WorldBounds();
  float lowest = sheet.max.y;
  for (const Text* text : const_cast<Node&>(paper).GetInSubtree<Text>()) {
    const Node& node = text->GetNode();
    if (!node.IsActiveInHierarchy() || text->Alpha() <= 0 || &node == &word || node.IsUnder(word)) continue;
    for (const TextCharacter& character : text->GetCharacters()) {
      const bool isClear = character.color && character.color->a == 0;
      if (!character.isVisible || isClear || character.bounds.Width() <= 0 || character.bounds.Height() <= 0) continue;
      const Rect ink = node.WorldTransform().Bounds(character.bounds);
      if (sheet.Contains(ink.Center())) lowest = std::min(lowest, ink.min.y);
    }
  }
  return lowest;
}

// The left edge of the nearest letter that the word already shows to the right of `x`, as a letter given to a hidden
// word finds it: the revealed letters and the first one that it may show from the start.
std::optional<float> ShownLetterRightOf(const Node& word, float x) {
  std::optional<float> nearest;
  for (const Text* text : const_cast<Node&>(word).GetInSubtree<Text>()) {
    const Node& node = text->GetNode();
    if (!node.IsActiveInHierarchy() || text->Alpha() <= 0 || (&node != &word && node.Parent() != &word)) continue;
    const auto characters = text->GetCharacters();
    for (int i = 0; i < std::ssize(characters); ++i) {
      const TextCharacter& character = characters[i];
      const char32_t c = character.character;
      const bool isClear = (character.color && character.color->a == 0) || text->GetEffect(i).tint.a == 0;
      if (c < U'A' || c == U'_' || c >= 0xE000 || !character.isVisible || isClear) continue;
      const Rect ink = node.WorldTransform().Bounds(character.bounds);
      if (ink.Center().x > x && (!nearest || ink.min.x < *nearest)) nearest = ink.min.x;
    }
  }
  return nearest;
}

}  // namespace

std::optional<ListEntry> EntryInto(const Node& word, const Node& destination, Vec2 from, Vec2 place, Vec2 size,
                                   Way way) {
  const Node* paper = PaperOf(word);
  if (!paper) return std::nullopt;
  const Rect sheet = paper->WorldBounds();
  ListEntry entry;
  if (from.y < sheet.min.y) {
    const Vec2 edge{place.x, sheet.min.y};
    entry.point = destination.ToLocal(edge);
    const Rect line = word.WorldBounds();
    if (place.y > edge.y && LowestInkBesides(*paper, word) < line.min.y) {
      entry.passesUnder = true;
      entry.fadeLength = glm::distance(entry.point, destination.ToLocal(edge - Vec2{0, size.y / 2}));
      const float showAt = Lerp(line.min.y, place.y, SHOW_ON_LINE);
      entry.showFrom = std::clamp((showAt - edge.y) / (place.y - edge.y), 0.0f, 1.0f);
    }
  } else if (from.x > sheet.max.x) {
    const Vec2 outside{sheet.max.x + size.x / 2, place.y};
    entry.point = destination.ToLocal(outside);
    // Sliding in along its line, it would pass over the letters that its word shows beyond its place, or the other
    // letters given to it: it passes under them, and shows once it is past them.
    const std::optional<float> shown = ShownLetterRightOf(word, place.x);
    if ((shown || way == Way::UNSEEN_ALONG_ITS_LINE) && outside.x > place.x) {
      entry.passesUnder = true;
      entry.fadeLength = glm::distance(entry.point, destination.ToLocal(outside + Vec2{size.x / 2, 0}));
      // Given letters bound for neighbouring places may land one just before the other, and would slide over the
      // places kept for the others, so they show only as they land.
      const bool showsOnItsWay = shown && way == Way::SEEN;
      const float showAt = showsOnItsWay ? std::max(place.x, *shown - size.x * SHOWN_NEIGHBOUR_TOUCH) : place.x;
      entry.showFrom = std::clamp((outside.x - showAt) / (outside.x - place.x), 0.0f, 1.0f);
    }
  } else {
    return std::nullopt;
  }
  return entry;
}

ListFlight::ListFlight(Vec2 from, Vec2 to, const ListEntry& entry)
    : _from(from),
      _to(to),
      _entry(entry),
      _toEdge(glm::distance(from, entry.point)),
      _inward(glm::distance(entry.point, to)) {}

// One motion along both legs, quick at first and easing into its place.
ListFlight::Point ListFlight::At(float t) const {
  const float along = Evaluate(Ease::OUT_CUBIC, t) * (_toEdge + _inward);
  if (along < _toEdge) {
    const float share = along / _toEdge;
    const bool fades = _entry.passesUnder && _entry.fadeLength > 0;
    return {Lerp(_from, _entry.point, share), Evaluate(Ease::OUT_QUAD, share),
            fades ? std::clamp((_toEdge - along) / _entry.fadeLength, 0.0f, 1.0f) : 1};
  }
  const float share = _inward > 0 ? std::min((along - _toEdge) / _inward, 1.0f) : 1;
  const float shown = _entry.showFrom < 1 ? (share - _entry.showFrom) / (1 - _entry.showFrom) : share >= 1 ? 1 : 0;
  return {Lerp(_entry.point, _to, share), 1, _entry.passesUnder ? std::clamp(shown, 0.0f, 1.0f) : 1};
}

}  // namespace loramel
