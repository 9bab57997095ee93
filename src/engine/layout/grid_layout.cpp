/*
 * Places children in equal cells by index, one axis per call. The column count drives everything:
 * measuring turns it into a content size, and arranging turns it into cell positions.
 */
#include "engine/layout/grid_layout.h"

#include "engine/templates/properties.h"

namespace loramel {

GridLayout::GridLayout(Node& node, const Properties& properties) : LayoutGroup(node, properties) {
  properties.Read("cell", _cellSize);
  properties.Read("spacing", _spacing);
  properties.Read("columns", _columns);
}

void GridLayout::SetCellSize(Vec2 size) {
  _cellSize = size;
  MarkLayoutDirty();
}

int GridLayout::ColumnCount() const {
  if (_columns > 0) return _columns;
  // n cells need only n - 1 gaps, so one spacing is added to the room: 320 inside, with cells of
  // 100 and spacing 10, gives 330 / 110 = 3. The 0.01 absorbs rounding.
  return std::max(1, FloorToInt((InnerSize(X_AXIS) + _spacing.x + 0.01f) / std::max(_cellSize.x + _spacing.x, 1.0f)));
}

float GridLayout::ContentSize(Axis axis) const {
  const int columns = ColumnCount();
  // Rounds up, so 7 children in 3 columns make (7 + 2) / 3 = 3 rows.
  const int cells = axis == X_AXIS ? columns : (static_cast<int>(ArrangedChildren().size()) + columns - 1) / columns;
  return cells > 0 ? (_cellSize[axis] + _spacing[axis]) * static_cast<float>(cells) - _spacing[axis] : 0;
}

LayoutSize GridLayout::Measure(Axis axis) const {
  const float size = ContentSize(axis) + Padding().Total()[axis];
  return {axis == X_AXIS && _columns == 0 ? 0 : size, size};
}

void GridLayout::Arrange(Axis axis) {
  const int columns = ColumnCount();
  const float start = (InnerSize(axis) - ContentSize(axis)) * LeadingShare(axis);
  int index = 0;
  for (Node* child : ArrangedChildren()) {
    const int cell = axis == X_AXIS ? index % columns : index / columns;
    Place(*child, axis, start + (_cellSize[axis] + _spacing[axis]) * static_cast<float>(cell), _cellSize[axis]);
    ++index;
  }
}

}  // namespace loramel
