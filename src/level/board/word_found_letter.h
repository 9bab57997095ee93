#pragma once

#include "core/pools/poolable.h"
#include "level/board/list_entry.h"

namespace loramel {

class Letter;

// A copy of a board letter that flies to the word list or the jar.
class WordFoundLetter final : public IPoolable {
 public:
  static constexpr const char* TEMPLATE = "Level/Board/WordFoundLetter";

  using IPoolable::IPoolable;

  // How a letter heads for a word of the list. It first lines up with the character that it becomes, in the direction
  // in which the list's words stand beside each other (along a line above the board, down the column beside it), and
  // takes the word's size well before it arrives, so that the letters of a long word come onto their own word, never
  // onto the one beside it, and never stand over the paper's edge larger than the characters that they become. A
  // letter for the jar flies straight.
  enum class Approach { STRAIGHT, HORIZONTAL_FIRST, VERTICAL_FIRST };

  // Covers the board's letter. It flies as a child of its destination, so that it follows if that moves.
  void Initialize(const Letter& source, Node& destination);
  Tween Animate(Vec2 targetLocalPosition, float finalFontSize, float duration, float delay,
                Approach approach = Approach::STRAIGHT);
  Tween Animate(Vec2 targetLocalPosition, float finalFontSize, float duration, float delay, const ListEntry& entry);

 private:
  void Reset() override { GetNode().SetActive(false); }
  // Where its box goes for its capitals to stand centred on the target, in its parent's space.
  Vec2 CentreFor(Vec2 target, Vec2 finalScale) const;

  float _fontSize = 0;
};

}  // namespace loramel
