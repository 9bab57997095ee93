/*
 * Works out font sizes and positions for the word list in its two forms. Both first give all words
 * common font sizes, and only then measure them. The column form turns the item heights into slots
 * and a height for the edge images. The line form deals the words out to lines, shrinks the font
 * until the gaps are wide enough, places the lines and at last enlarges the font if they are
 * sparse.
 */
#include "level/word_list/word_list_layout.h"

#include <limits>
#include <numeric>

#include "level/word_list/word_display.h"
#include "wordsearch/levels/word.h"

namespace loramel {
namespace {

constexpr float PADDING = 20;
constexpr float EDGE_IMAGE_PADDING = 25;
constexpr float MIN_EDGEIMAGE_SIZE = 30;
constexpr float MAX_EDGEIMAGE_SIZE = 95;
// Coins look smaller than letters of the same size.
constexpr float HIDDEN_FONT_ALLOWANCE = 5;
// Leaves the minimum in `SetCommonFontSizes` to the other limits.
constexpr float NO_FONT_CAP = std::numeric_limits<float>::max();

constexpr float LINE_MARGINS = 50;
constexpr float SHRINK_STEP = 2;
constexpr float SMALLEST_FONT_RATIO = 0.7f;
// Lines that fill less of the width than this get the whole enlargement.
constexpr float SPARSE_RATIO = 0.5f;
constexpr float SPARSE_RATIO_WITH_MARKERS = 0.3f;

float GetWordDisplayMaxLetterSizeWithWordCount(int count) {
  constexpr int FEWEST = 3;
  constexpr float CAPS[] = {93, 93, 90, 80, 74, 74};
  // The table covers 3 to 8 words: 3 give 93, 6 give 80 and 8 give 74. Fewer or more fall back to
  // 67.
  return count >= FEWEST && count < FEWEST + std::ssize(CAPS) ? CAPS[count - FEWEST] : 67;
}

// Added at both ends of the column, so 4 or 5 words lose 120 of the height.
float GetWordDisplayExtraPaddingSize(int count) { return count == 4 || count == 5 ? 60 : 0; }

float GetMaxFontSizeForVerticalLayout(int lineCount) {
  constexpr float CAPS[] = {90, 70, 50, 50, 50};
  return lineCount >= 1 && lineCount <= std::ssize(CAPS) ? CAPS[lineCount - 1] : 100;
}

float GetVerticalSpacing(int lineCount) { return lineCount == 2 ? 25 : lineCount == 3 ? 15 : 0; }

float GetMaxWordSpacingInEms(int lineCount) { return lineCount == 1 ? 2 : lineCount == 2 ? 1 : 2.25f; }

// All words share the size that suits the longest, and so do all hidden ones.
void SetCommonFontSizes(const WordDisplays& displays, float boardFontSize, float cap) {
  float fontSize = std::min(boardFontSize, GetWordDisplayMaxLetterSizeWithWordCount(std::ssize(displays)));
  float hiddenFontSize = fontSize;
  for (const auto& display : displays) {
    fontSize = std::min(fontSize, display->FitPlainFontSize());
    if (display->GetMask().IsHidden()) hiddenFontSize = std::min(hiddenFontSize, display->FitHiddenFontSize());
  }
  // Hidden words may exceed the plain size by the allowance at most: with a plain size of 60 and
  // room for 70, they get 65. The cap comes last and binds both sizes.
  hiddenFontSize = std::min({hiddenFontSize, fontSize + HIDDEN_FONT_ALLOWANCE, cap});
  for (const auto& display : displays) display->SetLayoutUsingFont(std::min(fontSize, cap), hiddenFontSize);
}

struct Line {
  WordDisplays displays;
  float textWidth = 0;
  float height = 0;

  int GapCount() const { return static_cast<int>(displays.size()) - 1; }
};

std::vector<Line> DistributeWords(WordDisplays displays, int lineCount) {
  const auto widthOf = [](const auto& display) { return display->GetLineWidth(); };
  // Longest first, each word to the line that is shortest so far. Widths 300, 200, 150 and 100 on
  // two lines become 300 + 100 and 200 + 150.
  std::ranges::stable_sort(displays, std::greater(), widthOf);
  std::vector<Line> lines(lineCount);
  for (const auto& display : displays) {
    Line& line = *std::ranges::min_element(lines, {}, &Line::textWidth);
    line.displays.push_back(display);
    line.textWidth += widthOf(display);
    line.height = std::max(line.height, display->GetNode().Height());
  }
  return lines;
}

// The widest gap between words that every line has room for.
std::optional<float> GetRoomBetweenWords(const std::vector<Line>& lines, float width) {
  std::optional<float> room;
  for (const Line& line : lines) {
    if (line.GapCount() < 1) continue;
    // Negative when the words alone are wider than the line. With a width of 900, a line of three
    // words filling 600 has 150 for each gap; the smallest such value of all lines is the answer.
    const float own = (width - line.textWidth) / line.GapCount();
    room = std::min(room.value_or(own), own);
  }
  return room;
}

struct FittedLines {
  std::vector<Line> lines;
  float wordSpacing;
};

FittedLines FitLines(const WordDisplays& displays, int lineCount, float width) {
  // Taken before the loop, so the limit doesn't sink along with the font. From 50 the limit is 35,
  // and the loop stops at 36, because another step would give 34.
  const float smallestFontSize = displays.front()->GetFontSize() * SMALLEST_FONT_RATIO;
  for (;;) {
    // Dealt out anew in each round, since the widths change with the font and another distribution
    // may fit better.
    std::vector<Line> lines = DistributeWords(displays, lineCount);
    const float fontSize = displays.front()->GetFontSize();
    // Without a line of two or more words there is no gap to judge, and the fallback makes the
    // test below pass at once.
    const float room = GetRoomBetweenWords(lines, width).value_or(fontSize);
    if (room >= fontSize) return {std::move(lines), std::min(room, fontSize * GetMaxWordSpacingInEms(lineCount))};
    // At the smallest size the gaps stay one font size wide, even if the lines have less room than
    // that.
    if (fontSize - SHRINK_STEP < smallestFontSize) return {std::move(lines), fontSize};
    for (const auto& display : displays) display->EnlargeFontBy(-SHRINK_STEP);
  }
}

void PlaceLine(const Line& line, float y, float wordSpacing) {
  // Centred on x = 0: widths 200 and 100 with a spacing of 50 span 350, so the line starts at -175
  // and the words are centred at -75 and 125.
  float x = -(line.textWidth + wordSpacing * line.GapCount()) / 2;
  for (const auto& display : line.displays) {
    const float width = display->GetLineWidth();
    display->GetNode().SetPosition({x + width / 2, y});
    x += width + wordSpacing;
  }
}

void EnlargeSparseLines(const WordDisplays& displays, const std::vector<Line>& lines, float width) {
  if (lines.size() != 2 && lines.size() != 3) return;
  const bool hasMarkers =
      std::ranges::any_of(displays, [](const auto& display) { return display->GetWord().isWeekendEventWord; });
  const float filled = std::ranges::max_element(lines, {}, &Line::textWidth)->textWidth / width;
  // Lines filling 0.8 of the width get 0.5 / 0.8 = 0.625 of the enlargement, which is about 9.4 on
  // three lines. With markers it is 0.3 / 0.8, since the marker needs room as well.
  const float scale = Clamp01((hasMarkers ? SPARSE_RATIO_WITH_MARKERS : SPARSE_RATIO) / filled);
  const float fullEnlargement = lines.size() == 3 ? 15 : 8;
  for (const auto& display : displays) display->EnlargeFontBy(scale * fullEnlargement);
}

}  // namespace

ColumnLayout CalculateColumnLayout(const std::vector<float>& itemHeights, float holderHeight) {
  const int count = std::ssize(itemHeights);
  const float available = holderHeight - 2 * (PADDING + EDGE_IMAGE_PADDING + GetWordDisplayExtraPaddingSize(count));
  // Negative when the items are taller than the holder allows. Then there are no edge images and
  // no gaps, and each item is cut to an equal share.
  const float free = available - std::accumulate(itemHeights.begin(), itemHeights.end(), 0.0f);

  ColumnLayout layout;
  // Six items of 80 in a holder of 1000 leave 430 of 910 free. The images take 95 each, the gaps
  // are 240 / 5 = 48, and the slots run from y = 320 down to -320.
  if (free >= 2 * MIN_EDGEIMAGE_SIZE) layout.edgeImageHeight = std::min(free / 2, MAX_EDGEIMAGE_SIZE);
  const float gap = std::max(free - 2 * layout.edgeImageHeight, 0.0f) / std::max(count - 1, 1);
  float top = available / 2 - layout.edgeImageHeight;
  for (const float itemHeight : itemHeights) {
    const float height = std::min(itemHeight, available / count);
    layout.slots.push_back({top - height / 2, height});
    top -= height + gap;
  }
  return layout;
}

float PlaceWordDisplaysHorizontal(const WordDisplays& displays, float boardFontSize, float holderHeight) {
  SetCommonFontSizes(displays, boardFontSize, NO_FONT_CAP);
  std::vector<float> heights;
  // Read after the common font sizes are set, so that the slots fit the final text.
  for (const auto& display : displays) heights.push_back(display->GetNode().Height());
  const ColumnLayout layout = CalculateColumnLayout(heights, holderHeight);
  for (size_t i = 0; i < displays.size(); ++i) {
    displays[i]->GetNode().SetHeight(layout.slots[i].height);
    displays[i]->GetNode().SetPosition({0, layout.slots[i].y});
  }
  return layout.edgeImageHeight;
}

void PlaceWordDisplaysVertical(const WordDisplays& displays, float boardFontSize, Vec2 holderSize, int lineCount) {
  // `FitLines` reads the first display, and the clamp below needs an upper bound of at least 1.
  if (displays.empty()) return;
  SetCommonFontSizes(displays, boardFontSize, GetMaxFontSizeForVerticalLayout(lineCount));
  const float width = holderSize.x - LINE_MARGINS;
  // No more lines than words: two words asked onto three lines get two, though the font cap and
  // the line gap still go by three.
  const auto [lines, wordSpacing] = FitLines(displays, std::clamp<int>(lineCount, 1, std::ssize(displays)), width);

  const float lineGap = GetVerticalSpacing(lineCount);
  float blockHeight = lineGap * (std::ssize(lines) - 1);
  for (const Line& line : lines) blockHeight += line.height;
  // The block hangs low, since the level's theme covers the top of the paper.
  float top = std::min(blockHeight, holderSize.y) / 2 - PADDING - EDGE_IMAGE_PADDING;
  // Two lines of 60 with a gap of 25 make a block of 145. Its top is at 72.5 - 45 = 27.5, and the
  // lines are centred at -2.5 and -87.5.
  for (const Line& line : lines) {
    PlaceLine(line, top - line.height / 2, wordSpacing);
    top -= line.height + lineGap;
  }
  // Comes after placement, because the positions rest on the widths measured before the
  // enlargement.
  EnlargeSparseLines(displays, lines, width);
}

}  // namespace loramel
