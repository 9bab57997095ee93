#pragma once

#include <memory>

#include "engine/base/owner.h"

namespace loramel {

class Node;

// Indexes a Vec2.
enum Axis { X_AXIS, Y_AXIS };

// What a node asks of a layout along one axis. A negative value leaves that wish to the node's other components.
struct LayoutSize {
  float min = -1;
  float preferred = -1;
  float flexible = -1;
};

// A look or a behaviour that is attached to a node with `node.Add<T>(...)` and dies with it.
//
// The constructor takes the node first. When a template is instantiated a node's children are complete before its own
// components are made, so a constructor may bind them.
class Component : public Owner {
 public:
  explicit Component(Node& node) : _node(&node) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  Node& GetNode() const { return *_node; }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, and on a node that is active in the hierarchy.
  bool IsRunning() const { return _running; }

  // Takes this component off its node; the memory goes at the end of the frame. Harmless to repeat.
  void Remove();

  virtual LayoutSize Measure(Axis) const { return {}; }

 protected:
  Component(const Component& source) : Owner(source), _node(source._node), _enabled(source._enabled) {}

  // Called when `IsRunning` changes.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once a frame while running, after `SetWantsUpdates(true)`. The late one follows the frame's tweens and routines.
  virtual void OnUpdate(float /*deltaTime*/) {}
  virtual void OnLateUpdate(float /*deltaTime*/) {}
  // The node's size has changed, by itself or by stretching with its parent.
  virtual void OnResized() {}
  // Everything in the subtree is still alive during this call.
  virtual void OnDestroy() {}

  // `Node::Clone` copies what is seen, not what is done: only components that override this are carried over.
  virtual std::unique_ptr<Component> Copy() const { return nullptr; }

  void SetWantsUpdates(bool wanted);
  // Call these whenever something changes that is drawn, or that `Measure` answers.
  void MarkDirty() const;
  void MarkLayoutDirty() const;

 private:
  friend class Node;
  friend class Scene;

  void RefreshRunning();

  Node* _node;
  bool _enabled = true;
  bool _running = false;
  bool _removed = false;
  bool _wantsUpdates = false;
  bool _listedForUpdates = false;
};

}  // namespace loramel
