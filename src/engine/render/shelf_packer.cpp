/*
 * Packs blocks into shelves, each filled from left to right and stacked from the top down.
 */
#include "engine/render/shelf_packer.h"

#include <utility>

namespace loramel {
namespace {

constexpr int HEIGHT_STEP = 8;

}  // namespace

std::optional<Vec2Int> ShelfPacker::Add(Vec2Int size) {
  Shelf* best = nullptr;
  for (Shelf& shelf : _shelves) {
    const bool fits = shelf.height >= size.y && shelf.usedWidth + size.x <= _sheetSize.x;
    if (fits && (!best || shelf.height < best->height)) best = &shelf;
  }
  const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
  const int height = (size.y + HEIGHT_STEP - 1) / HEIGHT_STEP * HEIGHT_STEP;
  // A block 10 high rounds up to 16, so a shelf higher than 24 counts as wasteful and a new one is
  // tried first. Without room for that, the wasteful shelf still serves.
  const bool wasteful = !best || best->height > height * 3 / 2;
  if (wasteful && top + height <= _sheetSize.y && size.x <= _sheetSize.x) best = &_shelves.emplace_back(top, height);
  if (!best) return std::nullopt;
  return Vec2Int(std::exchange(best->usedWidth, best->usedWidth + size.x), best->top);
}

}  // namespace loramel
