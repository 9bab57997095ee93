#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace loramel {

// The way into a word of the list's paper for a letter that leaves the board. It first lines up with its place outside
// the paper, taking its word's size on the way, and then comes straight in: so it never crosses the paper's edge
// larger than the character that it becomes, nor comes in beside its own line. Where other words stand between the
// paper's edge and its line, it passes under the paper, fading as it slips under the edge, and shows again as it comes
// onto its line. Positions are in the space of the node that the letter flies in.
struct ListEntry {
  Vec2 point;
  bool passesUnder = false;
  // How far before the edge it fades, and the share of the way in past which it shows again.
  float fadeLength = 0;
  float showFrom = 0;
};

// Whether a letter that comes in along its line, beside the board, shows on its way there. The letters that one word
// gives another come in unseen, since several may head for the same line at once.
enum class Way { SEEN, UNSEEN_ALONG_ITS_LINE };

// None when the word stands on no paper, or the letter comes from neither below nor beside it. `word` is the word's
// item, `place` and `from` are in world units, `size` is a character's as it lands.
std::optional<ListEntry> EntryInto(const Node& word, const Node& destination, Vec2 from, Vec2 place, Vec2 size,
                                   Way way = Way::SEEN);

// Where a letter on its way in stands at a share of the flight's time, how far it has come from its size on the board
// to the word's, and how much of it shows.
class ListFlight {
 public:
  struct Point {
    Vec2 position;
    float grown = 1;
    float alpha = 1;
  };

  ListFlight(Vec2 from, Vec2 to, const ListEntry& entry);

  Point At(float t) const;

 private:
  Vec2 _from;
  Vec2 _to;
  ListEntry _entry;
  float _toEdge;
  float _inward;
};

}  // namespace loramel
