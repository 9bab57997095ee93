#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"

namespace loramel {

// Finds room for blocks on a sheet, in rows of blocks of similar height.
class ShelfPacker {
 public:
  explicit ShelfPacker(Vec2Int sheetSize) : _sheetSize(sheetSize) {}

  // The block's top left corner, or nothing when the sheet is full.
  std::optional<Vec2Int> Add(Vec2Int size);
  void Clear() { _shelves.clear(); }

 private:
  struct Shelf {
    int top;
    int height;
    int usedWidth = 0;
  };

  Vec2Int _sheetSize;
  std::vector<Shelf> _shelves;
};

}  // namespace loramel
