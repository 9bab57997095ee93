#include "engine/scene/scene.h"

#include <ranges>

namespace loramel {
namespace {

constexpr float MAX_CANVAS_ASPECT = 3.0f / 4.0f;
// Arranging one layout can resize another; nesting deeper than this settles in the next frame.
constexpr int MAX_LAYOUT_PASSES = 8;

}  // namespace

Scene::Scene() : _root(new Node("Canvas")) {
  _root->RefreshActive();
  _stage = &_root->AddChild("Stage");
  _lasting = &_root->AddChild("Lasting");
  _stage->Stretch();
  _lasting->Stretch();
  SetViewport(MIN_CANVAS_SIZE);
}

Scene::~Scene() {
  _root->Destroy();
  FreeDestroyed();
}

void Scene::SetViewport(Vec2Int pixels) {
  pixels = glm::max(pixels, 1);
  if (pixels == std::exchange(_viewport, pixels)) return;
  const Vec2 fit = Vec2(pixels) / MIN_CANVAS_SIZE;
  _pixelsPerUnit = std::min(fit.x, fit.y);
  const Vec2 window = WindowSize();
  _root->SetSize({std::min(window.x, window.y * MAX_CANVAS_ASPECT), window.y});
  MarkDirty();
  onResized.Fire();
}

void Scene::SetSafeAreaInsets(const Insets& insets) {
  if (insets != std::exchange(_safeAreaInsets, insets)) onResized.Fire();
}

void Scene::Update(float deltaTime) {
  std::erase_if(_updating, [](const Handle<Component>& component) {
    if (!component) return true;
    component->_listedForUpdates = component->_running && component->_wantsUpdates;
    return !component->_listedForUpdates;
  });
  RunUpdates(&Component::OnUpdate, deltaTime);
}

void Scene::LateUpdate(float deltaTime) { RunUpdates(&Component::OnLateUpdate, deltaTime); }

void Scene::RunUpdates(void (Component::*hook)(float), float deltaTime) {
  // By index and up to the count at the start: a hook may list new components, which can move the vector,
  // and those start with the next frame.
  for (size_t i = 0, count = _updating.size(); i < count; ++i) {
    Component* component = _updating[i].Get();
    if (!component || !component->_running || !component->_wantsUpdates) continue;
    Guarded(component->GetNode().Name(), [&] { (component->*hook)(deltaTime); });
  }
}

void Scene::ListForUpdates(Component& component) {
  if (!std::exchange(component._listedForUpdates, true)) _updating.emplace_back(component);
}

void Scene::QueueLayout(Node& root) {
  if (!std::exchange(root._layoutQueued, true)) _layoutQueue.emplace_back(root);
}

void Scene::UpdateLayouts() {
  for (int pass = 0; pass < MAX_LAYOUT_PASSES && !_layoutQueue.empty(); ++pass) {
    for (const Handle<Node>& root : std::exchange(_layoutQueue, {})) {
      if (!root) continue;
      // The flag stays up meanwhile, so that the sizes a layout sets do not queue it again.
      Guarded(root->Name(), [&] {
        root->Arrange(X_AXIS, false);
        root->Arrange(Y_AXIS, false);
      });
      root->_layoutQueued = false;
    }
  }
}

void Scene::FreeDestroyed() {
  // A destructor may destroy more.
  while (!_removedComponents.empty() || !_destroyedNodes.empty()) {
    std::exchange(_removedComponents, {});
    std::exchange(_destroyedNodes, {});
  }
}

const DrawOrder& Scene::CollectDrawOrder() {
  _drawOrder.Collect(*_root, DrawOrder::Purpose::DRAWING);
  return _drawOrder;
}

Node* Scene::HitTest(Vec2 worldPoint) {
  _pointerOrder.Collect(*_root, DrawOrder::Purpose::POINTER);
  for (const DrawItem& item : std::views::reverse(_pointerOrder.Items())) {
    if (item.node->Contains(worldPoint) && _pointerOrder.MasksAdmit(item, worldPoint)) return item.node;
  }
  return nullptr;
}

}  // namespace loramel
