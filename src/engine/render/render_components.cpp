/*
 * Turns template properties into image and mask components on a node. RegisterRenderComponents
 * enters one function per key in the library; each takes the node and its properties, reads what
 * it needs and adds the component. Images also go through ReadSprite, which resolves a name, and
 * ReadMaterial, which gathers the effect settings.
 */
#include "engine/render/render_components.h"

#include "engine/render/image.h"
#include "engine/render/masks.h"
#include "engine/templates/template_library.h"

namespace loramel {
namespace {

Material ReadMaterial(const Properties& properties) {
  Material material;
  properties.Read("greyScale", material.greyScale);
  properties.Read("glow", material.glow);
  properties.Read("shine", material.shine);
  properties.Read("shinePosition", material.shinePosition);
  properties.Read("shineWidth", material.shineWidth);
  properties.Read("intensity", material.intensity);
  properties.Read("additive", material.additive);
  return material;
}

void AddImage(Node& node, const Properties& properties) {
  using enum ImageFit;
  using enum FillMethod;
  // A missing property and an empty name both end in a null sprite; only a name that cannot be
  // found is rejected, by ReadSprite.
  const Properties* sprite = properties.Find("sprite");
  auto& image = node.Add<Image>(sprite ? ReadSprite(*sprite) : nullptr);
  image.SetColor(properties.Get("color", Color::WHITE));
  // Scales the alpha that the image has by now, so it must follow SetColor: 0.5 there and an
  // "alpha" of 0.5 make 0.25.
  image.SetAlpha(image.Alpha() * properties.Get("alpha", 1.0f));
  image.SetFit(properties.Choose("fit", STRETCH,
                                 {{"stretch", STRETCH}, {"contain", CONTAIN}, {"cover", COVER}, {"tile", TILE}}));
  image.SetPixelsPerUnitMultiplier(properties.Get("pixelsPerUnitMultiplier", 1.0f));
  image.SetFill(properties.Get("fill", 1.0f));
  image.SetFillMethod(properties.Choose("fillMethod", FROM_LEFT,
                                        {{"from-left", FROM_LEFT},
                                         {"from-right", FROM_RIGHT},
                                         {"from-bottom", FROM_BOTTOM},
                                         {"from-top", FROM_TOP},
                                         {"clockwise", CLOCKWISE},
                                         {"counter-clockwise", COUNTER_CLOCKWISE}}),
                      properties.Get("fillOrigin", Image::TOP_OF_RING));
  image.SetMaterial(ReadMaterial(properties));
  // Comes last, so that the sprite, the fit and the multiplier are already in place when the image
  // works out its size.
  if (properties.Get("nativeSize", false)) image.SetNativeSize();
}

void AddRectMask(Node& node, const Properties& properties) { node.Add<RectMask>(properties.Get("padding", Insets())); }

void AddShapeMask(Node& node, const Properties& properties) {
  node.Add<ShapeMask>(properties.Get("inverse", false) ? ShapeMask::Shows::OUTSIDE : ShapeMask::Shows::INSIDE,
                      properties.Get<std::string>("shape", ""));
}

}  // namespace

SpritePtr ReadSprite(const Properties& name) {
  const auto text = name.As<std::string>();
  if (text.empty()) return nullptr;
  SpritePtr sprite = TryLoadSprite(text);
  if (!sprite) name.Reject(fmt::format("there is no sprite \"{}\"", text));
  return sprite;
}

void RegisterRenderComponents(TemplateLibrary& library) {
  // The third argument is, for each key, the name of a property that its function reads.
  library.Register("image", AddImage, "sprite");
  library.Register("rectMask", AddRectMask, "padding");
  library.Register("shapeMask", AddShapeMask, "shape");
}

}  // namespace loramel
