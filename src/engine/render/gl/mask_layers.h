#pragma once

#include <vector>

#include "engine/base/owner.h"
#include "engine/render/drawing.h"
#include "engine/render/gl/gl_object.h"

namespace loramel {

// The window-sized textures that shaped masks are drawn into. Most masks stand still while things move behind them,
// so the layers are kept from frame to frame.
class MaskLayers {
 public:
  // True when the layers have been cleared, and the batches that target them must be drawn again.
  bool Prepare(const Drawing& drawing, Vec2Int pixels);

  GLuint Framebuffer(int layer) const { return layer == Drawing::NO_LAYER ? 0 : _layers[layer].framebuffer.Id(); }
  GLuint TextureOf(int layer) const { return layer == Drawing::NO_LAYER ? 0 : _layers[layer].texture.Id(); }

 private:
  struct Layer {
    GlTexture texture;
    GlFramebuffer framebuffer;
  };

  struct Shape {
    Drawing::State state;
    Lifetime texture;
    std::vector<Drawing::Vertex> vertices;

    bool operator==(const Shape&) const = default;
  };

  static std::vector<Shape> ShapesOf(const Drawing& drawing);

  Vec2Int _pixels{0};
  std::vector<Layer> _layers;
  std::vector<Shape> _shapes;
};

}  // namespace loramel
