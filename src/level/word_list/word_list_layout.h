#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/owner.h"

// Sizes and places the items of the word list, whose positions count from the middle of their holder.
namespace loramel {

class WordDisplay;
using WordDisplays = std::vector<Handle<WordDisplay>>;

struct ColumnSlot {
  float y = 0;
  float height = 0;
};

struct ColumnLayout {
  // Of the ornaments above and below the words; 0 when there is no room for them.
  float edgeImageHeight = 0;
  std::vector<ColumnSlot> slots;
};

// Spreads items of these heights evenly down the holder, and cuts those that are taller than their share.
ColumnLayout CalculateColumnLayout(const std::vector<float>& itemHeights, float holderHeight);

// One column beside the board. Answers the height of the edge images.
float PlaceWordDisplaysHorizontal(const WordDisplays& displays, float boardFontSize, float holderHeight);

// Centred lines of about equal length above the board. Crowded lines get a smaller font, sparse ones a larger.
void PlaceWordDisplaysVertical(const WordDisplays& displays, float boardFontSize, Vec2 holderSize, int lineCount);

}  // namespace loramel
