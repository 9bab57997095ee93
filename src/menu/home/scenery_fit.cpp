#include "menu/home/scenery_fit.h"

#include "engine/scene/scene.h"

namespace loramel {

SceneryFit::SceneryFit(Node& node) : Component(node) {
  Scene::Get().onResized.Subscribe(*this, [this] { Fit(); });
  Fit();
}

void SceneryFit::Fit() {
  Node& scenery = GetNode();
  const Vec2 half = Scene::Get().WindowSize() * 0.5f;
  const Rect picture = scenery.LocalRect();
  const float ground = scenery.Position().y;
  scenery.SetScale(
      std::max({1.0f, half.x / picture.max.x, (half.y - ground) / picture.max.y, (-half.y - ground) / picture.min.y}));
}

}  // namespace loramel
