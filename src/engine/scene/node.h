#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace loramel {

class CanvasGroup;
class Graphic;
class LayoutController;
class Mask;
class SortingOverride;

// What a node holds on to when it changes parent: its layout values, or its place on the screen.
enum class Keep { LOCAL, WORLD };

// A rectangle in the scene tree, which carries components.
//
// The anchors pick a part of the parent's rectangle (0..1, y up). The node's size is the size of that part plus its
// size delta, and its position is the offset of its pivot from the same point of that part. World space is the canvas,
// with the origin in the middle of the window. Angles are degrees, counter-clockwise.
//
// A parent owns its children. Refer to a node across frames with a `Handle`.
class Node final : public Owner {
 public:
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node();

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  // "Stage/Menu/playButton", for messages.
  std::string Path() const;
  // The template that this node was made from; empty for a node made in code.
  std::string_view Source() const { return _source; }
  void SetSource(std::string_view lastingName) { _source = lastingName; }

  // Tree

  Node* Parent() const { return _parent; }
  // Changes as children come and go: walk a copy when the loop does either.
  const std::vector<Node*>& Children() const { return _children; }
  // An empty 100 x 100 node in the middle of this one.
  Node& AddChild(std::string name, bool active = true);
  void SetParent(Node& parent, Keep keep = Keep::LOCAL);
  bool IsUnder(const Node& ancestor) const;
  // Later siblings draw over earlier ones.
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // The nearest descendant of that name, at any depth. "row/label" looks for a label under the row.
  Node* Find(std::string_view path) const;
  // A copy of the subtree as it looks now, without its behaviour.
  Node& Clone(Node& parent) const;

  // Leaves the tree and ends the subtree's pending work at once; the memory goes at the end of the frame.
  // Harmless to repeat.
  void Destroy();
  void DestroyChildren();

  bool IsActiveSelf() const { return _activeSelf; }
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  // Whether the pointer stops at this rectangle. Buttons and scroll views switch it on for their node.
  bool CatchesPointer() const { return _catchesPointer; }
  void SetCatchesPointer(bool catches) { _catchesPointer = catches; }

  // Components

  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Adopt(std::make_unique<T>(*this, std::forward<Args>(args)...)));
  }
  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  // On this node or its nearest ancestor that has one.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !_parent ? found : _parent->GetInParents<T>();
  }
  // On this node and all below it, active or not, in drawing order.
  template <class T>
  std::vector<T*> GetInSubtree() {
    std::vector<T*> all;
    VisitSubtree([&](Node& node) {
      if (T* found = node.Get<T>()) all.push_back(found);
    });
    return all;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
  // Parents before children. The visitor must not change the tree.
  void VisitSubtree(const std::function<void(Node&)>& visit);

  // Rectangle

  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  // Fills the parent, less the margins.
  void Stretch(const Insets& margins = {});

  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 pivot, Keep keep = Keep::LOCAL);

  // The anchored position.
  Vec2 Position() const { return _position; }
  void SetPosition(Vec2 position);
  void SetX(float x) { SetPosition({x, _position.y}); }
  void SetY(float y) { SetPosition({_position.x, y}); }

  Vec2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);
  // The real size, whatever the anchors.
  Vec2 Size() const { return _size; }
  float Width() const { return _size.x; }
  float Height() const { return _size.y; }
  void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
  void SetSize(Axis axis, float size);
  void SetWidth(float width) { SetSize(X_AXIS, width); }
  void SetHeight(float height) { SetSize(Y_AXIS, height); }

  // The lower left and upper right corners, measured from their anchors.
  Vec2 OffsetMin() const { return _position - _sizeDelta * _pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);

  Vec2 Scale() const { return _scale; }
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale(Vec2(scale)); }
  float Rotation() const { return _rotation; }
  void SetRotation(float degrees);

  // In the node's own space, whose origin is the pivot.
  Rect LocalRect() const { return {-_size * _pivot, _size * (1.0f - _pivot)}; }
  // The pivot in the parent's space.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position) { SetPosition(position - (LocalPosition() - _position)); }

  const Affine& WorldTransform() const;
  Vec2 ToWorld(Vec2 localPoint) const { return WorldTransform().Apply(localPoint); }
  Vec2 ToLocal(Vec2 worldPoint) const { return WorldTransform().Inverse().Apply(worldPoint); }
  Vec2 WorldPosition() const { return WorldTransform().origin; }
  void SetWorldPosition(Vec2 position);
  Vec2 WorldCenter() const { return ToWorld(LocalRect().Center()); }
  Rect WorldBounds() const { return WorldTransform().Bounds(LocalRect()); }
  Vec2 WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }
  float WorldRotation() const { return _parent ? _parent->WorldRotation() + _rotation : _rotation; }
  bool Contains(Vec2 worldPoint) const;

  // Layouts run at the end of the frame for whatever has changed. Force one to read its result sooner.
  void MarkLayoutDirty();
  void RebuildLayout();

  // Tweens. Each belongs to this node and starts from the value that the node has when its turn comes.

  Tween Move(Vec2 position, float seconds);
  Tween MoveX(float x, float seconds);
  Tween MoveY(float y, float seconds);
  Tween MoveLocal(Vec2 position, float seconds);
  Tween MoveWorld(Vec2 position, float seconds);
  // These three move the size delta.
  Tween Resize(Vec2 sizeDelta, float seconds);
  Tween ResizeX(float widthDelta, float seconds);
  Tween ResizeY(float heightDelta, float seconds);
  Tween ScaleTo(Vec2 scale, float seconds);
  Tween ScaleTo(float scale, float seconds) { return ScaleTo(Vec2(scale), seconds); }
  Tween ScaleX(float x, float seconds);
  Tween ScaleY(float y, float seconds);
  // Straight to the number given, however many turns away it is.
  Tween RotateTo(float degrees, float seconds);
  Tween RotateBy(float degrees, float seconds);

  // Swings out by `punch` and settles back. `vibrato` is swings a second; `elasticity` is how far they pass the start.
  Tween PunchScale(float punch, float seconds, int vibrato = 10, float elasticity = 1);
  Tween PunchScale(Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
  Tween PunchPosition(Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
  Tween PunchRotation(float degrees, float seconds, int vibrato = 10, float elasticity = 1);
  // Jitters and ends where it began. `randomness` is how many degrees a jolt may stray from opposing the last one.
  Tween ShakePosition(Vec2 strength, float seconds, int vibrato = 10, float randomness = 90, bool fadeOut = true);
  Tween ShakeRotation(float degrees, float seconds, int vibrato = 10, float randomness = 90, bool fadeOut = true);

  // To an anchored position in arcs of the given height.
  Tween Jump(Vec2 position, float height, int jumps, float seconds);
  // At an even pace along a Catmull-Rom curve from where the node stands through the points.
  Tween FollowPath(std::vector<Vec2> localPoints, float seconds);
  Tween FollowWorldPath(std::vector<Vec2> worldPoints, float seconds);

  // These stop the node's own tweens; steps of somebody's sequence play on.
  void KillTweens() { loramel::KillTweens(*this); }
  void CompleteTweens() { loramel::CompleteTweens(*this); }
  // Stops every tween of the subtree's nodes and components, steps of sequences too.
  void KillTweensInSubtree();

 private:
  friend class Component;
  friend class DrawOrder;
  friend class Scene;

  // The components that the per-frame walks look for, found once instead of in every frame.
  struct Roles {
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    SortingOverride* sorting = nullptr;
    Mask* mask = nullptr;
    LayoutController* fitter = nullptr;
    LayoutController* arranger = nullptr;
  };

  explicit Node(std::string name) : _name(std::move(name)) {}

  Component& Adopt(std::unique_ptr<Component> component);
  std::unique_ptr<Component> Release(Component& component);
  void FindRoles();
  std::vector<Component*> ComponentSnapshot() const;

  void Attach(Node& parent);
  void Detach();
  void RefreshActive();
  void NotifyDestroyed();
  void EndSubtree();

  Vec2 AnchorSpan() const { return _parent ? _parent->_size * (_anchorMax - _anchorMin) : Vec2(0); }
  void RefreshSize();
  void Moved();
  // Whether a change here could show: no node above this one is faded out by its group or shrunk to nothing, which
  // is how a screen kept beneath another one is hidden. The node's own group and scale are the caller's to judge.
  bool CouldShowBelow() const;
  void InvalidateWorldTransform();
  bool ArrangesChildren() const;
  void Arrange(Axis axis, bool wholeSubtree);

  std::string _name;
  std::string_view _source;
  Node* _parent = nullptr;
  std::vector<Node*> _children;
  std::vector<std::unique_ptr<Component>> _components;
  Roles _roles;

  Vec2 _anchorMin{0.5f};
  Vec2 _anchorMax{0.5f};
  Vec2 _pivot{0.5f};
  Vec2 _position{0};
  Vec2 _sizeDelta{100};
  Vec2 _size{100};
  Vec2 _scale{1};
  float _rotation = 0;
  mutable Affine _worldTransform;
  mutable bool _worldTransformValid = false;

  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _catchesPointer = false;
  bool _layoutQueued = false;
  bool _destroyed = false;
};

}  // namespace loramel
