#include "engine/layout/full_bleed.h"

#include "engine/scene/scene.h"

namespace loramel {

FullBleed::FullBleed(Node& node) : Component(node) {
  Scene::Get().onResized.Subscribe(*this, [this] { Fit(); });
  Fit();
}

void FullBleed::Fit() {
  GetNode().SetAnchors(Vec2(0.5f), Vec2(0.5f));
  GetNode().SetSize(Scene::Get().WindowSize());
}

}  // namespace loramel
