/*
 * Works out where nodes lie and runs their layouts. The size is stored by RefreshSize, and the
 * world transform is cached until Moved clears it. A setter that changes the place calls Moved,
 * which also asks for a redraw if the node could show. A change of size passes down to the
 * children and up to the layout that depends on it.
 */
#include "engine/scene/canvas_group.h"
#include "engine/scene/layout_controller.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace loramel {

void Node::SetAnchors(Vec2 min, Vec2 max) {
  if (min == _anchorMin && max == _anchorMax) return;
  _anchorMin = min;
  _anchorMax = max;
  // Needed even when the size stays: anchors moved together from 0.5 to 1 shift the node but leave
  // its span at 0.
  Moved();
  RefreshSize();
}

void Node::Stretch(const Insets& margins) {
  SetAnchors(Vec2(0), Vec2(1));
  // Margins of 10 in a parent of 800 x 600 give a size delta of -20 and a size of 780 x 580.
  SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
}

void Node::SetPivot(Vec2 pivot, Keep keep) {
  if (pivot == _pivot) return;
  // Worked out with the old pivot: going from 0.5 to 1 at width 100 lies 50 to the right, before
  // scale and rotation.
  const Vec2 newPivotInParent = Affine::From(LocalPosition(), _rotation, _scale).Apply((pivot - _pivot) * _size);
  _pivot = pivot;
  Moved();
  MarkLayoutDirty();
  if (keep == Keep::WORLD) SetLocalPosition(newPivotInParent);
  // The local rectangle has moved, which matters to whoever caches geometry in it.
  for (Component* component : ComponentSnapshot()) component->OnResized();
}

void Node::SetPosition(Vec2 position) {
  if (position != std::exchange(_position, position)) Moved();
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
  _sizeDelta = sizeDelta;
  RefreshSize();
}

void Node::SetSize(Axis axis, float size) {
  Vec2 sizeDelta = _sizeDelta;
  sizeDelta[axis] = size - AnchorSpan()[axis];
  SetSizeDelta(sizeDelta);
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
  SetPosition(min + (max - min) * _pivot);
  SetSizeDelta(max - min);
}

void Node::SetScale(Vec2 scale) {
  if (scale != std::exchange(_scale, scale)) Moved();
}

void Node::SetRotation(float degrees) {
  if (degrees != std::exchange(_rotation, degrees)) Moved();
}

Vec2 Node::LocalPosition() const {
  if (!_parent) return _position;
  // With a parent 800 wide, its pivot at 0.5 and both anchors at 1, position -20 gives 800 * 0.5 -
  // 20 = 380.
  return _parent->_size * (glm::mix(_anchorMin, _anchorMax, _pivot) - _parent->_pivot) + _position;
}

const Affine& Node::WorldTransform() const {
  if (!_worldTransformValid) {
    const Affine local = Affine::From(LocalPosition(), _rotation, _scale);
    _worldTransform = _parent ? _parent->WorldTransform() * local : local;
    _worldTransformValid = true;
  }
  return _worldTransform;
}

void Node::SetWorldPosition(Vec2 position) { SetLocalPosition(_parent ? _parent->ToLocal(position) : position); }

bool Node::Contains(Vec2 worldPoint) const {
  // A transform flattened by a zero scale has no inverse, so it contains no point.
  return std::abs(WorldTransform().Determinant()) > 1e-6f && LocalRect().Contains(ToLocal(worldPoint));
}

void Node::RefreshSize() {
  const Vec2 size = AnchorSpan() + _sizeDelta;
  if (size == std::exchange(_size, size)) return;
  // Children place themselves by this size, so even those whose own size stays must lose their
  // transforms.
  Moved();
  MarkLayoutDirty();
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshSize();
  for (size_t i = 0; i < _components.size(); ++i) _components[i]->OnResized();
}

void Node::Moved() {
  Scene& scene = Scene::Get();
  // Once the frame is to be drawn anyway, nothing more need be asked.
  if (_activeInHierarchy && !scene.IsDirty() && CouldShowBelow()) scene.MarkDirty();
  InvalidateWorldTransform();
}

bool Node::CouldShowBelow() const {
  for (const Node* node = _parent; node; node = node->_parent) {
    if (node->_scale.x == 0 || node->_scale.y == 0) return false;
    const CanvasGroup* group = node->_roles.group;
    if (group && group->IsEnabled() && group->Alpha() <= 0) return false;
  }
  return true;
}

void Node::InvalidateWorldTransform() {
  // A child's transform can only be valid while its parent's is.
  if (!std::exchange(_worldTransformValid, false)) return;
  for (Node* child : _children) child->InvalidateWorldTransform();
}

bool Node::ArrangesChildren() const { return _roles.arranger && _roles.arranger->IsEnabled(); }

void Node::MarkLayoutDirty() {
  // Climbs through the unbroken chain of arranging parents, since a change in a child can alter
  // what each of them measures.
  Node* root = this;
  while (root->_parent && root->_parent->ArrangesChildren()) root = root->_parent;
  if ((root->_roles.arranger || root->_roles.fitter) && root->_activeInHierarchy) Scene::Get().QueueLayout(*root);
}

void Node::RebuildLayout() {
  // Widths come first because a text's height depends on its width.
  Arrange(X_AXIS, true);
  Arrange(Y_AXIS, true);
}

void Node::Arrange(Axis axis, bool wholeSubtree) {
  // The node's own size is settled before it is shared out among the children.
  if (_roles.fitter && _roles.fitter->IsEnabled()) _roles.fitter->Arrange(axis);
  if (ArrangesChildren()) {
    _roles.arranger->Arrange(axis);
  } else if (!wholeSubtree) {
    return;
  }
  for (size_t i = 0; i < _children.size(); ++i) {
    if (_children[i]->_activeSelf) _children[i]->Arrange(axis, wholeSubtree);
  }
}

}  // namespace loramel
