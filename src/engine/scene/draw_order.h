#pragma once

#include <span>
#include <vector>

#include "engine/scene/sorting_override.h"

namespace loramel {

class Graphic;
class Mask;

constexpr int NO_MASK = -1;

// One mask and, by index, the mask around it.
struct MaskLink {
  Mask* mask;
  int outer;
};

struct DrawItem {
  Node* node;
  // Null in an order collected for the pointer.
  Graphic* graphic;
  // The product of the canvas groups above it.
  float alpha;
  // The innermost mask, as an index into `Masks()`, or NO_MASK.
  int mask;
  Sorting sorting;
};

// The scene flattened from back to front. Drawing and hit testing share it, so the pointer meets what the eye sees.
// It holds plain pointers and is good until the scene changes.
class DrawOrder {
 public:
  enum class Purpose { DRAWING, POINTER };

  void Collect(Node& root, Purpose purpose);

  std::span<const DrawItem> Items() const { return _items; }
  std::span<const MaskLink> Masks() const { return _masks; }
  bool MasksAdmit(const DrawItem& item, Vec2 worldPoint) const;

 private:
  void Visit(Node& node, DrawItem inherited, Purpose purpose);

  std::vector<DrawItem> _items;
  std::vector<MaskLink> _masks;
};

}  // namespace loramel
