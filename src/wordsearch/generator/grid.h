#pragma once

#include <span>
#include <vector>

namespace loramel {

// A rectangle of cells. Row 0 is the top and column 0 the left; iterating goes row by row.
template <class T>
class Grid {
 public:
  Grid() = default;
  Grid(int rowCount, int columnCount, const T& value = T())
      : _rowCount(rowCount), _columnCount(columnCount), _cells(static_cast<size_t>(rowCount) * columnCount, value) {}

  int RowCount() const { return _rowCount; }
  int ColumnCount() const { return _columnCount; }
  bool Contains(int row, int column) const {
    return row >= 0 && row < _rowCount && column >= 0 && column < _columnCount;
  }

  // The cell must be inside the grid.
  T& operator()(int row, int column) { return _cells[row * _columnCount + column]; }
  const T& operator()(int row, int column) const { return _cells[row * _columnCount + column]; }
  std::span<const T> Row(int row) const { return std::span(_cells).subspan(row * _columnCount, _columnCount); }

  auto begin() { return _cells.begin(); }
  auto end() { return _cells.end(); }
  auto begin() const { return _cells.begin(); }
  auto end() const { return _cells.end(); }

  bool operator==(const Grid&) const = default;

 private:
  int _rowCount = 0;
  int _columnCount = 0;
  std::vector<T> _cells;
};

// A board's letters. An empty cell holds the zero character.
using LetterGrid = Grid<char32_t>;

}  // namespace loramel
