#pragma once

#include <vector>

namespace loramel {

// The word list above a vertical board.
struct WordDisplayLines {
  float lineHeight = 0;
  int lineCount = 0;
  // With the list's padding.
  float height = 0;
};

// Spreads words of these widths, in characters, over as few lines as will hold them. When those do not fit, the lines
// are made longer, and then lower.
WordDisplayLines CalculateWordDisplayHeight(std::vector<int> wordWidths, bool hasWeekendCollectibles);

}  // namespace loramel
