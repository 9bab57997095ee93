#pragma once

#include "level/board/letter.h"

namespace loramel {

// How many of a level's words may carry the weekend's collectible. Both ends are included.
struct CollectibleRange {
  int min = 0;
  int max = 0;
};

// One seed always marks the same words, so a level that is resumed has its collectibles where they were.
void SetWeekendEventWords(const Words& words, CollectibleRange range, int seed);

}  // namespace loramel
