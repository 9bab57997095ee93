#include "menu/home/scenery_fit.h"

#include "engine/render/texture.h"
#include "engine/scene/scene.h"

namespace loramel {
namespace {

// Long enough to read as one picture giving way to the next rather than a flicker, short enough to be over by the time
// the window has been let go.
constexpr float FADE_SECONDS = 0.35f;
// The most that the picture giving way grows while it fades, so that a window that jumps in size, as a maximised one
// does, dissolves it into the new one as it stood rather than zooming into a close-up of it. A window dragged past
// the next composition's width needs far less to keep it covering.
constexpr float MOST_FADING_GROWTH = 1.3f;

}  // namespace

SceneryFit::SceneryFit(Node& node) : Component(node), _image(node.GetOrAdd<Image>()) {
  Scene::Get().onResized.Subscribe(*this, [this] { Fit(true); });
  Fit(false);
}

void SceneryFit::Show(const SceneryPictures& pictures) {
  _pictures = pictures;
  _names = {};
  Fit(false);
  // The other compositions are decoded while nothing else is, so that the first resize that needs one finds it ready
  // rather than waiting a frame for it.
  for (const SpritePtr& picture : _pictures) {
    if (picture && picture->texture) picture->texture->Prefetch(true);
  }
}

void SceneryFit::ShowArt(std::array<std::string, SCENERY_COMPOSITIONS.size()> names) {
  _names = std::move(names);
  _pictures = {};
  Fit(false);
}

size_t SceneryFit::Chosen(float windowWidth) const {
  for (size_t i = SCENERY_COMPOSITIONS.size() - 1; i > 0; --i) {
    const bool exists = _names[0].empty() ? _pictures[i] != nullptr : !_names[i].empty();
    if (exists && SCENERY_COMPOSITIONS[i].FitsFrom() <= windowWidth) return i;
  }
  return 0;
}

SpritePtr SceneryFit::Picture(size_t composition) const {
  if (_names[0].empty()) return _pictures[composition];
  const std::string& name = _names[composition];
  const SpritePtr& current = _image.GetSprite();
  return current && current->name == name ? current : LoadSprite(name);
}

void SceneryFit::FadeOutCurrent() {
  if (_fading) _fading->Destroy();
  Node& scenery = GetNode();
  Node& fading = scenery.Clone(*scenery.Parent());
  fading.SetName("fadingScenery");
  fading.SetSiblingIndex(scenery.SiblingIndex() + 1);
  _fadingFrom = fading.Scale().x;
  fading.Get<Image>()->Fade(0, FADE_SECONDS).OnComplete([node = Handle<Node>(fading)] {
    if (node) node->Destroy();
  });
  _fading = fading;
}

void SceneryFit::Fit(bool fades) {
  Node& scenery = GetNode();
  if (SpritePtr shown = Picture(Chosen(Scene::Get().WindowSize().x))) {
    if (fades && _image.GetSprite() && _image.GetSprite() != shown) FadeOutCurrent();
    // The pictures share their height and their lawn; only the width differs.
    const float height = scenery.Size().y;
    scenery.SetSize({height * shown->size.x / shown->size.y, height});
    _image.SetSprite(std::move(shown));
  }
  Cover(scenery);
  // The picture that gives way covers the window as the new one does while it fades, as far as that takes no more
  // than a little growth; beyond, the new picture shows around it.
  if (_fading) Cover(*_fading, _fadingFrom * MOST_FADING_GROWTH);
}

// Each composition but the widest is as wide as its landmarks reach, so that covering the window's width keeps them
// all in sight.
void SceneryFit::Cover(Node& scenery, float mostScale) {
  const Vec2 half = Scene::Get().WindowSize() * 0.5f;
  const Rect picture = scenery.LocalRect();
  const float ground = scenery.Position().y;
  scenery.SetScale(std::min(mostScale, std::max({1.0f, half.x / picture.max.x, (half.y - ground) / picture.max.y,
                                                 (-half.y - ground) / picture.min.y})));
}

}  // namespace loramel
