#pragma once

#include "engine/base/current.h"
#include "engine/base/signal.h"
#include "engine/scene/draw_order.h"
#include "engine/scene/node.h"

namespace loramel {

// The smallest canvas. A window of another shape makes it taller or wider, never smaller.
constexpr Vec2 MIN_CANVAS_SIZE{1320, 2347};

// The tree of nodes and the canvas that it is laid out on.
class Scene : public Current<Scene> {
 public:
  Scene();
  ~Scene();

  // Both are as large as the canvas. A change of scene clears the stage; what must survive one goes under `Lasting`.
  Node& Stage() const { return *_stage; }
  Node& Lasting() const { return *_lasting; }
  Node& Root() const { return *_root; }
  void ClearStage() { _stage->DestroyChildren(); }

  void SetViewport(Vec2Int pixels);
  Vec2Int Viewport() const { return _viewport; }
  float PixelsPerUnit() const { return _pixelsPerUnit; }
  Vec2 CanvasSize() const { return _root->Size(); }
  // The whole window in canvas units. Wider than the canvas when the window is wider than 3:4.
  Vec2 WindowSize() const { return Vec2(_viewport) / _pixelsPerUnit; }
  // Pixels count from the window's top left corner.
  Vec2 PixelToWorld(Vec2 pixel) const { return (pixel - Vec2(_viewport) * 0.5f) * Vec2(1, -1) / _pixelsPerUnit; }
  // The edges of the canvas that the device covers.
  const Insets& SafeAreaInsets() const { return _safeAreaInsets; }
  void SetSafeAreaInsets(const Insets& insets);
  // The window's size or the safe area has changed.
  Signal<> onResized;

  // The steps of a frame, which the engine takes in this order.
  void Update(float deltaTime);
  void LateUpdate(float deltaTime);
  void UpdateLayouts();
  void FreeDestroyed();

  // A frame in which nothing was marked need not be drawn.
  void MarkDirty() { _dirty = true; }
  bool IsDirty() const { return _dirty; }
  void ClearDirty() { _dirty = false; }

  const DrawOrder& CollectDrawOrder();
  // The frontmost node that catches the pointer there.
  Node* HitTest(Vec2 worldPoint);

 private:
  friend class Component;
  friend class Node;

  void ListForUpdates(Component& component);
  void RunUpdates(void (Component::*hook)(float), float deltaTime);
  void QueueLayout(Node& root);
  void FreeLater(std::unique_ptr<Node> node) { _destroyedNodes.push_back(std::move(node)); }
  void FreeLater(std::unique_ptr<Component> component) { _removedComponents.push_back(std::move(component)); }

  Node* _root = nullptr;
  Node* _stage = nullptr;
  Node* _lasting = nullptr;
  Vec2Int _viewport{0};
  float _pixelsPerUnit = 1;
  Insets _safeAreaInsets;
  bool _dirty = true;

  std::vector<Handle<Component>> _updating;
  std::vector<Handle<Node>> _layoutQueue;
  std::vector<std::unique_ptr<Node>> _destroyedNodes;
  std::vector<std::unique_ptr<Component>> _removedComponents;
  DrawOrder _drawOrder;
  DrawOrder _pointerOrder;
};

}  // namespace loramel
