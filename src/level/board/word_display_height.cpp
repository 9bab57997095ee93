#include "level/board/word_display_height.h"

#include <algorithm>
#include <functional>

namespace loramel {
namespace {

constexpr float MAX_LINE_HEIGHT = 100;
constexpr float MAX_HEIGHT = 460;
constexpr float PADDING = 100;
constexpr float ROOM_FOR_LINES = MAX_HEIGHT - PADDING;

constexpr int FEW_WORDS = 6;
constexpr int FEW_WORDS_LINE_CHAR_COUNT = 20;
constexpr int LINE_CHAR_COUNT = 30;
constexpr int CROWDED_EXTRA_CHAR_COUNT = 10;

struct Packing {
  int lineCount;
  int longestLine;
};

// Each word goes to the line that is shortest so far, so the widest words must come first.
int LongestLine(const std::vector<int>& widths, int lineCount) {
  std::vector<int> lines(lineCount);
  for (const int width : widths) {
    int& line = *std::ranges::min_element(lines);
    line += line > 0 ? width + 1 : width;
  }
  return std::ranges::max(lines);
}

Packing Pack(const std::vector<int>& widths, int maxCharCount) {
  const int mostLines = std::max(static_cast<int>(widths.size()), 2);
  for (int lineCount = 1; lineCount <= mostLines; ++lineCount) {
    const int longest = LongestLine(widths, lineCount);
    if (longest <= maxCharCount) return {lineCount, longest};
  }
  return {mostLines + 1, 0};
}

}  // namespace

WordDisplayLines CalculateWordDisplayHeight(std::vector<int> wordWidths, bool hasWeekendCollectibles) {
  std::ranges::sort(wordWidths, std::greater());
  int maxCharCount = std::ssize(wordWidths) <= FEW_WORDS ? FEW_WORDS_LINE_CHAR_COUNT : LINE_CHAR_COUNT;
  if (Pack(wordWidths, maxCharCount).lineCount * MAX_LINE_HEIGHT > ROOM_FOR_LINES) {
    maxCharCount += CROWDED_EXTRA_CHAR_COUNT;
  }
  auto [lineCount, longestLine] = Pack(wordWidths, maxCharCount);
  const float lineHeight = std::min(MAX_LINE_HEIGHT, ROOM_FOR_LINES / lineCount);
  // A collectible's marker is wider than a letter, and would push a full line over the edge.
  if (hasWeekendCollectibles && lineCount == 2 && longestLine == maxCharCount) lineCount = 3;
  return {lineHeight, lineCount, lineCount * lineHeight + (lineCount <= 2 ? 2 * PADDING : PADDING)};
}

}  // namespace loramel
