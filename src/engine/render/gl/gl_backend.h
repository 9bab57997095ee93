#pragma once

#include <functional>
#include <vector>

#include "engine/render/batcher.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl/mask_layers.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/occlusion.h"

namespace loramel {

// Puts a drawing on the current OpenGL context's window.
class GlBackend {
 public:
  GlBackend();

  // Returns the number of draw calls. The drawing's vertices are used up.
  int Submit(Drawing& drawing, Vec2Int pixels);
  Bitmap ReadPixels() const;
  int TextureCount() const { return _textures.Count(); }

 private:
  void WarmUp(const Drawing& drawing, const std::function<bool(const Drawing::Stroke&)>& isDrawn);
  TextureCache::Placement PlaceStroke(Drawing& drawing, Drawing::Stroke& stroke);
  void Upload(const Drawing& drawing, std::span<const Batcher::Batch> batches);
  void Apply(const Batcher::Batch& batch);

  // Outlives whatever it is still making.
  GlHelper _helper;
  Shaders _shaders{_helper};
  TextureCache _textures{_helper};
  Batcher _batcher;
  Occlusion _occlusion;
  // By stroke, for the frame being submitted.
  std::vector<GLuint> _strokeTextures;
  std::vector<bool> _strokeIsOpaque;
  GlVertexArray _vertexArray = GlVertexArray::Make();
  GlBuffer _vertexBuffer = GlBuffer::Make();
  GlBuffer _indexBuffer = GlBuffer::Make();
  std::vector<uint32_t> _sortedIndices;
  MaskLayers _maskLayers;
  // Those drawn so far, which a driver builds its code for only once.
  std::vector<Drawing::State> _drawnStates;
  Vec2Int _pixels{0};
};

}  // namespace loramel
