/*
 * Keeps mask layers across frames by comparing the strokes that draw into them with those recorded
 * at the last clearing. In a drawing with masked strokes, a difference, a new window size or too
 * few layers clears every layer, and the caller must then redraw them.
 */
#include "engine/render/gl/mask_layers.h"

#include "engine/render/texture.h"

namespace loramel {

bool MaskLayers::Prepare(const Drawing& drawing, Vec2Int pixels) {
  // Dropping the layers on a new size makes the count below fall short, which forces a redraw even
  // when the shapes are equal.
  if (std::exchange(_pixels, pixels) != pixels) _layers.clear();
  const auto isMasked = [](const Drawing::Stroke& stroke) { return stroke.state.mask != Drawing::NO_LAYER; };
  if (std::ranges::none_of(drawing.strokes, isMasked)) return false;
  std::vector<Shape> shapes = ShapesOf(drawing);
  if (std::ssize(_layers) >= drawing.maskLayerCount && shapes == _shapes) return false;
  _shapes = std::move(shapes);

  while (std::ssize(_layers) < drawing.maskLayerCount) {
    const Layer& layer = _layers.emplace_back(MakeGlTexture(pixels), GlFramebuffer::Make());
    glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, layer.texture.Id(), 0);
  }
  glClearColor(0, 0, 0, 0);
  for (const Layer& layer : _layers) {
    // The last layer's framebuffer is left bound.
    glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer.Id());
    glClear(GL_COLOR_BUFFER_BIT);
  }
  return true;
}

std::vector<MaskLayers::Shape> MaskLayers::ShapesOf(const Drawing& drawing) {
  std::vector<Shape> shapes;
  for (const Drawing::Stroke& stroke : drawing.strokes) {
    if (stroke.state.target == Drawing::NO_LAYER) continue;
    const auto first = drawing.vertices.begin() + stroke.firstVertex;
    // The vertices are copied, since the record must outlast the drawing.
    shapes.push_back({stroke.state,
                      stroke.texture ? stroke.texture->GetLifetime() : Lifetime(),
                      {first, first + stroke.vertexCount}});
  }
  return shapes;
}

}  // namespace loramel
