/*
 * Flattens the node tree into a list sorted for drawing or for the pointer, passing alpha, sorting
 * and the current mask down by value so that siblings do not affect each other.
 */
#include "engine/scene/draw_order.h"

#include "engine/scene/canvas_group.h"
#include "engine/scene/graphic.h"
#include "engine/scene/mask.h"

namespace loramel {

void DrawOrder::Collect(Node& root, Purpose purpose) {
  _items.clear();
  _masks.clear();
  Visit(root, {.alpha = 1, .mask = NO_MASK}, purpose);
  // Must be stable: items of equal sorting keep the tree's order, parents before children.
  std::ranges::stable_sort(_items, {}, &DrawItem::sorting);
}

bool DrawOrder::MasksAdmit(const DrawItem& item, Vec2 worldPoint) const {
  for (int index = item.mask; index != NO_MASK; index = _masks[index].outer) {
    if (!_masks[index].mask->Admits(worldPoint)) return false;
  }
  return true;
}

void DrawOrder::Visit(Node& node, DrawItem inherited, Purpose purpose) {
  const Node::Roles& roles = node._roles;
  if (node._scale.x == 0 || node._scale.y == 0) return;
  if (roles.group && roles.group->IsEnabled()) {
    inherited.alpha *= roles.group->Alpha();
    // A faded-out group is skipped for drawing, yet it still meets the pointer unless
    // BlocksPointer is off.
    if (purpose == Purpose::DRAWING ? inherited.alpha <= 0 : !roles.group->BlocksPointer()) return;
  }
  if (roles.sorting && roles.sorting->IsEnabled()) {
    inherited.sorting = roles.sorting->GetSorting();
    // A sorting override also escapes the masks above it.
    inherited.mask = NO_MASK;
  }

  inherited.node = &node;
  if (purpose == Purpose::POINTER) {
    if (node._catchesPointer) _items.push_back(inherited);
  } else if (roles.graphic && roles.graphic->IsEnabled()) {
    _items.emplace_back(inherited).graphic = roles.graphic;
  }

  if (roles.mask && roles.mask->IsEnabled()) {
    // Linked after the node's own item, so the mask applies to descendants only.
    _masks.push_back({roles.mask, inherited.mask});
    inherited.mask = static_cast<int>(_masks.size()) - 1;
  }
  for (Node* child : node._children) {
    if (child->_activeSelf) Visit(*child, inherited, purpose);
  }
}

}  // namespace loramel
