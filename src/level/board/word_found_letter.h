#pragma once

#include "core/pools/poolable.h"

namespace loramel {

class Letter;

// A copy of a board letter that flies to the word list or the jar.
class WordFoundLetter final : public IPoolable {
 public:
  static constexpr const char* TEMPLATE = "Level/Board/WordFoundLetter";

  using IPoolable::IPoolable;

  // Covers the board's letter. It flies as a child of its destination, so that it follows if that moves.
  void Initialize(const Letter& source, Node& destination);
  Tween Animate(Vec2 targetLocalPosition, float finalFontSize, float duration, float delay);

 private:
  void Reset() override { GetNode().SetActive(false); }

  float _fontSize = 0;
};

}  // namespace loramel
