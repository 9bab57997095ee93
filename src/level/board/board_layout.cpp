/*
 * Computes a board's measurements from its layout kind and its row and column counts, keeping no
 * other state. `BoardHeight` comes first: the board is sized by it, the resulting holder size goes
 * to `GetLetterSize`, and that result goes on to `LetterPosition`. The last two must share one
 * spacing, or the grid would no longer fit the room it was measured for.
 */
#include "level/board/board_layout.h"

namespace loramel {
namespace {

struct Heights {
  // Of the screen that the layout was designed for.
  float totalElementHeight;
  float maxBoardSize;
  float extra;
};

constexpr Heights HeightsOf(BoardLayoutKind kind) {
  switch (kind) {
    case BoardLayoutKind::HORIZONTAL: return {2305, 1515, 330};
    case BoardLayoutKind::VERTICAL: return {2305, 1440, 500};
    case BoardLayoutKind::DAILY: return {2290, 1400, 430};
  }
  return {};
}

constexpr Vec2 NORMAL_LAYOUT_OFFSET{0, 25};
constexpr Vec2 VERTICAL_LAYOUT_OFFSET{0, 30};
constexpr Vec2 FIVE_BY_FIVE_MARGIN{40, 25};

}  // namespace

BoardLayout::BoardLayout(BoardLayoutKind kind, int rowCount, int columnCount)
    : _kind(kind), _rowCount(rowCount), _columnCount(columnCount) {}

float BoardLayout::Spacing() const {
  const bool isVertical = _kind == BoardLayoutKind::VERTICAL;
  if (isVertical && _columnCount == 6 && _rowCount == 7) return 90;
  switch (_columnCount) {
    case 4: return isVertical ? 57 : 30;
    case 5:
    case 6:
    case 7: return isVertical ? 86 : 40;
    case 8: return isVertical ? 66.5f : 35;
    default: return isVertical ? 50 : 30;
  }
}

Vec2 BoardLayout::Offset() const {
  if (_kind != BoardLayoutKind::VERTICAL) return NORMAL_LAYOUT_OFFSET;
  return _rowCount == 5 && _columnCount == 5 ? FIVE_BY_FIVE_MARGIN : VERTICAL_LAYOUT_OFFSET;
}

float BoardLayout::BoardHeight(float holderWidth, float safeAreaHeight) const {
  const Heights heights = HeightsOf(_kind);
  const float natural = holderWidth / _columnCount * _rowCount + 2 * Offset().y;
  const float shortfall = std::max(heights.totalElementHeight - safeAreaHeight, 0.0f);
  // The cap comes before the shortfall, so a capped board still shrinks on a short screen: 1515
  // with 100 missing gives 1415.
  return std::min(natural, heights.maxBoardSize) - shortfall;
}

float BoardLayout::ExtraHeight() const { return HeightsOf(_kind).extra; }

float BoardLayout::GetLetterSize(Vec2 holderSize) const {
  const Vec2 cells(_columnCount, _rowCount);
  // There is one gap fewer than cells. A 5 by 5 horizontal board in a 1000 by 1050 holder gets 168
  // on both axes.
  const Vec2 size = (holderSize - 2.0f * Offset() - Spacing() * (cells - 1.0f)) / cells;
  return std::min(size.x, size.y);
}

Vec2 BoardLayout::LetterPosition(int row, int column, float letterSize) const {
  // Rows count downwards while y grows upwards. Of 5 columns, column 0 lies 2 steps left of the
  // middle; of 4, 1.5 steps.
  return Vec2(column - (_columnCount - 1) / 2.0f, (_rowCount - 1) / 2.0f - row) * (letterSize + Spacing());
}

}  // namespace loramel
