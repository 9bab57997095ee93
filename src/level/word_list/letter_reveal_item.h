#pragma once

#include <functional>
#include <optional>

#include "core/pools/poolable.h"
#include "engine/base/color.h"
#include "level/board/list_entry.h"

namespace loramel {

class Letter;
class Text;
class Trail;

// A letter of a found word on its way from the board into another word of the list.
class LetterRevealItem final : public IPoolable {
 public:
  static constexpr const char* TEMPLATE = "Level/WordList/LetterRevealItem";

  explicit LetterRevealItem(Node& node);

  // Covers the board's letter. It flies as a child of its destination, so that it follows if that moves.
  void Initialize(const Letter& source, Node& destination, std::optional<Color> trailColor);
  // Where it lands, in world units, and at what size. None once its word has gone.
  struct Place {
    Vec2 world;
    float fontSize = 0;
  };
  using PlaceOf = std::function<std::optional<Place>()>;

  // `onLanded` runs as it arrives; the tween ends once its trail has faded too. With an entry it comes into the list's
  // paper as a found word's letters do, and follows its place, which is asked again as it flies. It is not seen while
  // it waits, so that letters given from one board letter leave it one after the other.
  Tween Animate(const PlaceOf& place, float duration, float delay, const std::optional<ListEntry>& entry,
                Action onLanded);

 private:
  void Reset() override { GetNode().SetActive(false); }
  void SetFontSize(float size);
  Tween Move(const PlaceOf& place, float duration, const std::optional<ListEntry>& entry);

  Handle<Text> _text;
  Handle<Trail> _trail;
};

}  // namespace loramel
