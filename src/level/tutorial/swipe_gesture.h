#pragma once

#include "engine/base/math.h"

namespace loramel {

struct Word;

// The stroke that a tutorial draws over a word, measured upright from the middle of its first letter.
struct SwipeGesture {
  // As the word lies on the screen, also on a board that the shuffle has turned over.
  static SwipeGesture Over(const Word& word, float maxWidth);

  // The capsule's thickness.
  float cellSize = 0;
  // The middle of the last letter.
  Vec2 end{0};
  float angle = 0;
  // The hand leans into the stroke.
  float handStartAngle = 0;
  float handEndAngle = 0;

  // The capsule starts half a cell before the first letter.
  Vec2 CapsuleStart() const { return UnitVector(angle) * (-cellSize / 2); }
  Vec2 CapsuleSize() const { return {cellSize + glm::length(end), cellSize}; }
};

// How thick the capsule may be on the board layout in use.
float MaxHighlightWidth();

}  // namespace loramel
