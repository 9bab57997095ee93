#include "menu/home/scenery_fit.h"

#include "engine/scene/scene.h"

namespace loramel {
namespace {

// From this width over height of the window on, the portrait picture would have to grow so much that its sky and its
// landmarks leave the window.
constexpr float WIDE_FROM_ASPECT = 1.0f;

}  // namespace

SceneryFit::SceneryFit(Node& node) : Component(node), _image(node.GetOrAdd<Image>()) {
  Scene::Get().onResized.Subscribe(*this, [this] { Fit(); });
  Fit();
}

void SceneryFit::Show(SpritePtr portrait, SpritePtr wide) {
  _portrait = std::move(portrait);
  _wide = std::move(wide);
  Fit();
}

void SceneryFit::ShowArt(std::string portrait, std::string wide) {
  _portraitName = std::move(portrait);
  _wideName = std::move(wide);
  Fit();
}

SpritePtr SceneryFit::Chosen(bool isWide) const {
  if (_portraitName.empty()) return isWide && _wide ? _wide : _portrait;
  const std::string& name = isWide ? _wideName : _portraitName;
  const SpritePtr& current = _image.GetSprite();
  return current && current->name == name ? current : LoadSprite(name);
}

void SceneryFit::Fit() {
  Node& scenery = GetNode();
  const Vec2 window = Scene::Get().WindowSize();
  if (SpritePtr shown = Chosen(window.x >= window.y * WIDE_FROM_ASPECT)) {
    // The pictures share their height and their lawn; only the width differs.
    const float height = scenery.Size().y;
    scenery.SetSize({height * shown->size.x / shown->size.y, height});
    _image.SetSprite(std::move(shown));
  }

  const Vec2 half = window * 0.5f;
  const Rect picture = scenery.LocalRect();
  const float ground = scenery.Position().y;
  scenery.SetScale(
      std::max({1.0f, half.x / picture.max.x, (half.y - ground) / picture.max.y, (-half.y - ground) / picture.min.y}));
}

}  // namespace loramel
