/*
 * Sizes a node to the window, once on construction and again whenever the scene signals a resize.
 */
#include "engine/layout/full_bleed.h"

#include "engine/scene/scene.h"
#include "engine/templates/properties.h"

namespace loramel {

FullBleed::FullBleed(Node& node, bool widthOnly) : Component(node), _widthOnly(widthOnly) {
  Scene::Get().onResized.Subscribe(*this, [this] { Fit(); });
  Fit();
}

FullBleed::FullBleed(Node& node, const Properties& properties)
    : FullBleed(node, properties.Choose<bool>("axes", false, {{"both", false}, {"width", true}})) {}

void FullBleed::Fit() {
  Node& node = GetNode();
  const Vec2 window = Scene::Get().WindowSize();
  if (!_widthOnly) {
    node.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    node.SetSize(window);
    return;
  }
  // The vertical offsets are read before the anchors change and written back afterwards. A window
  // 1200 wide gives horizontal offsets of -600 and 600.
  const Vec2 min = node.OffsetMin();
  const Vec2 max = node.OffsetMax();
  node.SetAnchors({0.5f, node.AnchorMin().y}, {0.5f, node.AnchorMax().y});
  node.SetOffsets({-window.x / 2, min.y}, {window.x / 2, max.y});
}

}  // namespace loramel
