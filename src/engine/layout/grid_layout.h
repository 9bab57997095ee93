#pragma once

#include "engine/layout/layout_group.h"

namespace loramel {

// Equal cells, filled row by row from the top left.
class GridLayout final : public LayoutGroup {
 public:
  GridLayout(Node& node, const Properties& properties);

  Vec2 CellSize() const { return _cellSize; }
  void SetCellSize(Vec2 size);
  Vec2 Spacing() const { return _spacing; }
  int ColumnCount() const;

  LayoutSize Measure(Axis axis) const override;
  void Arrange(Axis axis) override;

 private:
  std::unique_ptr<Component> Copy() const override { return std::make_unique<GridLayout>(*this); }

  float ContentSize(Axis axis) const;

  Vec2 _cellSize{100};
  Vec2 _spacing{0};
  // 0: as many as fit.
  int _columns = 0;
};

}  // namespace loramel
