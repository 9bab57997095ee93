/*
 * Keeps the scene tree: nodes own their children and components, and a node joins or leaves its
 * parent through Attach and Detach. Activity flows downwards, as RefreshActive works out a node's
 * state from its parent's and then has its components refresh theirs. Destroy works in fixed
 * steps: deactivate, notify, end lifetimes, detach, and leave the memory to Scene. Hooks can run
 * in the middle of these walks, so the loops that call them use copies of the lists.
 */
#include "engine/scene/node.h"

#include "engine/scene/canvas_group.h"
#include "engine/scene/graphic.h"
#include "engine/scene/layout_controller.h"
#include "engine/scene/mask.h"
#include "engine/scene/scene.h"
#include "engine/scene/sorting_override.h"

namespace loramel {

Node::~Node() {
  while (!_components.empty()) _components.pop_back();
  for (const Node* child : _children) delete child;
}

// The topmost node is left out of longer paths: Menu in Stage in the root gives Stage/Menu.
std::string Node::Path() const { return _parent && _parent->_parent ? _parent->Path() + "/" + _name : _name; }

Node& Node::AddChild(std::string name, bool active) {
  Node& child = *new Node(std::move(name));
  child._activeSelf = active;
  child.Attach(*this);
  // A child of a node that is on its way out goes with it.
  if (!IsAlive()) child.EndSubtree();
  child.RefreshActive();
  return child;
}

void Node::SetParent(Node& parent, Keep keep) {
  if (_parent == &parent || !IsAlive()) return;
  if (&parent == this || parent.IsUnder(*this)) Fail("{} cannot become a child of {}.", Path(), parent.Path());

  // Read before Detach, while the old parent still counts in them.
  const Vec2 position = WorldPosition();
  const Vec2 scale = WorldScale();
  const float rotation = WorldRotation();
  const Vec2 size = _size;
  Detach();
  Attach(parent);
  if (keep == Keep::WORLD) {
    const Vec2 parentScale = parent.WorldScale();
    // A parent scaled to zero cannot be divided by, so the local scale then stays.
    if (parentScale.x != 0 && parentScale.y != 0) SetScale(scale / parentScale);
    SetRotation(rotation - parent.WorldRotation());
    SetSize(size);
    SetWorldPosition(position);
  }
  RefreshSize();
  RefreshActive();
  if (!parent.IsAlive()) Destroy();
}

bool Node::IsUnder(const Node& ancestor) const {
  return _parent && (_parent == &ancestor || _parent->IsUnder(ancestor));
}

int Node::SiblingIndex() const {
  return _parent ? static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin()) : 0;
}

void Node::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  // The index counts the siblings without this node: moving a to 1 in a, b, c gives b, a, c.
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
  Moved();
  MarkLayoutDirty();
}

void Node::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

Node* Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  // Breadth first, so the nearest match wins; a row without the wanted label does not end the
  // search.
  std::vector<Node*> queue = _children;
  for (size_t i = 0; i < queue.size(); ++i) {
    Node* node = queue[i];
    if (node->_name == name) {
      if (slash == std::string_view::npos) return node;
      if (Node* found = node->Find(path.substr(slash + 1))) return found;
    }
    queue.insert(queue.end(), node->_children.begin(), node->_children.end());
  }
  return nullptr;
}

Node& Node::Clone(Node& parent) const {
  // Taken before the copy is added, so cloning a node into itself does not clone the copy.
  const std::vector<Node*> children = _children;
  // Inactive until it is complete, so no component starts on a half-built copy.
  Node& copy = parent.AddChild(_name, false);
  copy._source = _source;
  copy._pivot = _pivot;
  copy._position = _position;
  copy._sizeDelta = _sizeDelta;
  copy._scale = _scale;
  copy._rotation = _rotation;
  copy._anchorMin = _anchorMin;
  copy._anchorMax = _anchorMax;
  copy.RefreshSize();
  for (const Node* child : children) child->Clone(copy);
  for (const auto& component : _components) {
    if (auto componentCopy = component->Copy()) copy.Adopt(std::move(componentCopy));
  }
  copy.SetActive(_activeSelf);
  return copy;
}

void Node::VisitSubtree(const std::function<void(Node&)>& visit) {
  visit(*this);
  for (Node* child : _children) child->VisitSubtree(visit);
}

void Node::Destroy() {
  if (std::exchange(_destroyed, true)) return;
  // The node is still in the tree and its subtree alive here, so OnDisable and OnDestroy hooks can
  // use both.
  Guarded(_name, [this] { RefreshActive(); });
  NotifyDestroyed();
  EndSubtree();
  Detach();
  Scene::Get().FreeLater(std::unique_ptr<Node>(this));
}

void Node::DestroyChildren() {
  for (Node* child : std::vector(_children)) child->Destroy();
}

void Node::NotifyDestroyed() {
  for (Component* component : ComponentSnapshot()) {
    // The flag is shared with Component::Remove, so OnDestroy runs once whichever comes first.
    if (!std::exchange(component->_removed, true)) Guarded(_name, [&] { component->OnDestroy(); });
  }
  for (Node* child : std::vector(_children)) {
    // A hook may have moved the child elsewhere.
    if (child->_parent == this) child->NotifyDestroyed();
  }
}

void Node::EndSubtree() {
  VisitSubtree([](Node& node) {
    // Destroying a descendant later returns at once and leaves it to its parent's destructor.
    node._destroyed = true;
    node.EndLifetime();
    for (const auto& component : node._components) component->EndLifetime();
  });
}

void Node::SetActive(bool active) {
  _activeSelf = active;
  RefreshActive();
}

void Node::RefreshActive() {
  const bool active = _activeSelf && !_destroyed && (!_parent || _parent->_activeInHierarchy);
  // Descendants depend on this node's activity through this flag alone, so an unchanged one ends
  // the walk.
  if (active == std::exchange(_activeInHierarchy, active)) return;
  Scene::Get().MarkDirty();
  MarkLayoutDirty();
  // Children first, so that a screen's hook finds its widgets running. Hooks may change either list.
  for (Node* child : std::vector(_children)) child->RefreshActive();
  for (Component* component : ComponentSnapshot()) component->RefreshRunning();
}

void Node::Attach(Node& parent) {
  _parent = &parent;
  parent._children.push_back(this);
  Moved();
  MarkLayoutDirty();
}

void Node::Detach() {
  if (!_parent) return;
  // Both calls look at the ancestors, so they come before the parent is cleared.
  MarkLayoutDirty();
  Moved();
  std::erase(std::exchange(_parent, nullptr)->_children, this);
}

Component& Node::Adopt(std::unique_ptr<Component> component) {
  Component& added = *_components.emplace_back(std::move(component));
  added._node = this;
  if (!IsAlive()) added.EndLifetime();
  // Roles come first, because RefreshRunning marks the layout, which reads them.
  FindRoles();
  added.RefreshRunning();
  return added;
}

std::unique_ptr<Component> Node::Release(Component& component) {
  const auto slot = std::ranges::find(_components, &component, &std::unique_ptr<Component>::get);
  auto released = std::move(*slot);
  _components.erase(slot);
  FindRoles();
  return released;
}

void Node::FindRoles() {
  // Get takes the first match, while the loop lets the last one win.
  _roles = {Get<Graphic>(), Get<CanvasGroup>(), nullptr, Get<Mask>()};
  for (const auto& component : _components) {
    if (auto* sorting = dynamic_cast<SortingOverride*>(component.get())) _roles.sorting = sorting;
    if (auto* controller = dynamic_cast<LayoutController*>(component.get())) {
      (controller->ArrangesChildren() ? _roles.arranger : _roles.fitter) = controller;
    }
  }
}

// The pointers outlast a Remove during the walk, since memory is freed only at the end of the
// frame.
std::vector<Component*> Node::ComponentSnapshot() const {
  std::vector<Component*> snapshot;
  snapshot.reserve(_components.size());
  for (const auto& component : _components) snapshot.push_back(component.get());
  return snapshot;
}

}  // namespace loramel
