#include "engine/render/gl/gl_backend.h"

#include <cstddef>

namespace loramel {
namespace {

using Vertex = Drawing::Vertex;

// From this many pixels on, a stroke saves more by being drawn its own way than it loses by leaving its batch: a solid
// colour without sampling the atlas, an opaque one without blending.
constexpr float LARGE_STROKE_AREA = 200 * 200;

// The vertex calls take an offset into the bound buffer in the guise of a pointer.
const void* BufferOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void DescribeAttribute(GLuint location, int count, GLenum type, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), BufferOffset(offset));
}

bool IsStillDecoding(const Drawing::Stroke& stroke) { return stroke.texture && stroke.texture->IsDecoding(); }

template <class T>
void FillBuffer(GLenum target, const std::vector<T>& items) {
  glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

bool IsLarge(const Drawing::Stroke& stroke) {
  return stroke.bounds.Width() * stroke.bounds.Height() >= LARGE_STROKE_AREA;
}

bool FillsAsSolid(const Drawing::Stroke& stroke) {
  return !stroke.texture && stroke.state.shading == Shading::PICTURE && IsLarge(stroke);
}

Drawing::State DrawnState(const Drawing::Stroke& stroke) {
  Drawing::State state = stroke.state;
  if (FillsAsSolid(stroke)) state.shading = Shading::SOLID;
  return state;
}

// Of a stroke whose texture is opaque: whether every pixel that it draws is too. A mask or a glyph's edge may let
// some of what lies beneath show.
bool IsOpaqueThroughout(const Drawing& drawing, const Drawing::Stroke& stroke) {
  const Drawing::State& state = stroke.state;
  if (state.target != Drawing::NO_LAYER || state.mask != Drawing::NO_LAYER || state.shading == Shading::GLYPH) {
    return false;
  }
  return std::ranges::all_of(std::span(drawing.vertices).subspan(stroke.firstVertex, stroke.vertexCount),
                             [](const Vertex& vertex) { return vertex.color[3] == UINT8_MAX; });
}

}  // namespace

GlBackend::GlBackend() {
  glBindVertexArray(_vertexArray.Id());
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Id());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer.Id());
  DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
  DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
  DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  DescribeAttribute(3, 4, GL_FLOAT, offsetof(Vertex, values));
  glEnable(GL_BLEND);
  glDisable(GL_DITHER);
}

int GlBackend::Submit(Drawing& drawing, Vec2Int pixels) {
  _pixels = pixels;
  _textures.BeginFrame();
  _batcher.Clear();
  const bool drawsMasks = _maskLayers.Prepare(drawing, pixels);
  const auto isDrawn = [&](const Drawing::Stroke& stroke) {
    return drawsMasks || stroke.state.target == Drawing::NO_LAYER;
  };

  // Placing a picture waits for it when it is still being decoded beside us, as the first screen's are. What the
  // driver does by itself is done in the meantime: clearing the window, which costs most the first time, and
  // compiling the programs that this frame is the first to need. A driver that draws in software holds the clearing
  // back until it is flushed, and the first upload would wait for it there.
  const auto isNew = [&](const Drawing::Stroke& stroke) {
    return isDrawn(stroke) && std::ranges::find(_drawnStates, DrawnState(stroke)) == _drawnStates.end();
  };
  const bool waits =
      std::ranges::any_of(drawing.strokes, IsStillDecoding) && std::ranges::any_of(drawing.strokes, isNew);
  glViewport(0, 0, pixels.x, pixels.y);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  if (waits) glFlush();
  for (const Drawing::Stroke& stroke : drawing.strokes) {
    const Shading shading = FillsAsSolid(stroke) ? Shading::SOLID : stroke.state.shading;
    if (isDrawn(stroke)) _shaders.Prepare(shading, stroke.state.mask != Drawing::NO_LAYER);
  }
  if (waits) WarmUp(drawing, isDrawn);

  const size_t strokeCount = drawing.strokes.size();
  _strokeTextures.assign(strokeCount, 0);
  _strokeIsOpaque.assign(strokeCount, false);
  for (size_t i = 0; i < strokeCount; ++i) {
    Drawing::Stroke& stroke = drawing.strokes[i];
    if (!isDrawn(stroke)) continue;
    // Hidden strokes are placed all the same, so that their pictures stay ready for when they show again.
    const TextureCache::Placement placement = PlaceStroke(drawing, stroke);
    _strokeTextures[i] = placement.texture;
    _strokeIsOpaque[i] = placement.opaque;
    // A picture on the atlas stays in the batch of its neighbours.
    if (IsLarge(stroke) && placement.opaque && !_textures.IsShared(placement.texture) &&
        IsOpaqueThroughout(drawing, stroke)) {
      stroke.state.blends = false;
    }
  }
  const std::vector<bool>& hidden = _occlusion.FindHidden(drawing.strokes, _strokeIsOpaque, pixels);
  for (size_t i = 0; i < strokeCount; ++i) {
    const Drawing::Stroke& stroke = drawing.strokes[i];
    if (isDrawn(stroke) && !hidden[i]) _batcher.Add(stroke, _strokeTextures[i]);
  }
  const auto batches = _batcher.Finish();
  Upload(drawing, batches);
  size_t firstIndex = 0;
  for (const Batcher::Batch& batch : batches) {
    GLsizei count = 0;
    for (const Drawing::Stroke* stroke : batch.strokes) count += static_cast<GLsizei>(stroke->indexCount);
    Apply(batch);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, BufferOffset(firstIndex * sizeof(uint32_t)));
    firstIndex += count;
    // Kept as the painter asks for it: whether a stroke may go without blending is only known once it is placed.
    Drawing::State asked = batch.state;
    asked.blends = true;
    if (std::ranges::find(_drawnStates, asked) == _drawnStates.end()) _drawnStates.push_back(asked);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return static_cast<int>(batches.size());
}

Bitmap GlBackend::ReadPixels() const {
  Bitmap bitmap = Bitmap::Blank(_pixels);
  glReadPixels(0, 0, _pixels.x, _pixels.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
  for (int y = 0; y < _pixels.y / 2; ++y) {
    std::swap_ranges(bitmap.At(0, y), bitmap.At(0, y + 1), bitmap.At(0, _pixels.y - 1 - y));
  }
  return bitmap;
}

// A driver that draws in software builds its code for each state of the pipeline at the first draw in that state,
// textures and all. A draw of nothing in each of the frame's states has that done while its pictures are decoding,
// rather than after the wait. Once every state has been drawn, the driver has what it needs and nothing is gained.
void GlBackend::WarmUp(const Drawing& drawing, const std::function<bool(const Drawing::Stroke&)>& isDrawn) {
  std::vector<std::pair<Drawing::State, GLuint>> states;
  for (const Drawing::Stroke& stroke : drawing.strokes) {
    if (!isDrawn(stroke)) continue;
    const Drawing::State state = DrawnState(stroke);
    GLuint texture = 0;
    if (!FillsAsSolid(stroke)) {
      texture = stroke.texture ? _textures.Reserve(*stroke.texture, stroke.level) : _textures.ReserveWhite();
    }
    const auto add = [&](const Drawing::State& drawn) {
      if (std::ranges::find(states, std::pair(drawn, texture)) == states.end()) states.emplace_back(drawn, texture);
    };
    add(state);
    // Whether a large one may be drawn without blending is known only once its picture is decoded, so both are built.
    if (IsLarge(stroke))
      add({.shading = state.shading,
           .target = state.target,
           .mask = state.mask,
           .erases = state.erases,
           .blends = false});
  }
  const Vertex NOTHING[3]{};
  constexpr uint32_t INDICES[3]{};
  glBufferData(GL_ARRAY_BUFFER, sizeof NOTHING, NOTHING, GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof INDICES, INDICES, GL_STREAM_DRAW);
  for (const auto& [state, texture] : states) {
    Apply({.state = state, .texture = texture});
    glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
  }
  // Otherwise the first upload to a texture that these draws name would wait for them.
  glFlush();
}

// Moves the stroke's vertices into OpenGL's coordinates and onto the place where its texture is kept.
TextureCache::Placement GlBackend::PlaceStroke(Drawing& drawing, Drawing::Stroke& stroke) {
  TextureCache::Placement placement;
  if (stroke.texture) {
    placement = _textures.Place(*stroke.texture, stroke.level);
  } else if (FillsAsSolid(stroke)) {
    stroke.state.shading = Shading::SOLID;
    placement.opaque = true;
  } else {
    placement = _textures.White();
  }
  const Vec2 scale = 2.0f / Vec2(_pixels);
  for (Vertex& vertex : std::span(drawing.vertices).subspan(stroke.firstVertex, stroke.vertexCount)) {
    vertex.position = vertex.position * scale - 1.0f;
    vertex.uv = placement.uvOrigin + vertex.uv * placement.uvScale;
  }
  return placement;
}

void GlBackend::Upload(const Drawing& drawing, std::span<const Batcher::Batch> batches) {
  _sortedIndices.clear();
  for (const Batcher::Batch& batch : batches) {
    for (const Drawing::Stroke* stroke : batch.strokes) {
      const auto first = drawing.indices.begin() + stroke->firstIndex;
      _sortedIndices.insert(_sortedIndices.end(), first, first + stroke->indexCount);
    }
  }
  FillBuffer(GL_ARRAY_BUFFER, drawing.vertices);
  FillBuffer(GL_ELEMENT_ARRAY_BUFFER, _sortedIndices);
}

void GlBackend::Apply(const Batcher::Batch& batch) {
  const Drawing::State& state = batch.state;
  glBindFramebuffer(GL_FRAMEBUFFER, _maskLayers.Framebuffer(state.target));
  if (state.blends) {
    glEnable(GL_BLEND);
  } else {
    glDisable(GL_BLEND);
  }
  glBlendFunc(state.erases ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  _shaders.Use(state.shading, state.mask != Drawing::NO_LAYER);
  glActiveTexture(GL_TEXTURE0 + Shaders::MASK_UNIT);
  glBindTexture(GL_TEXTURE_2D, _maskLayers.TextureOf(state.mask));
  glActiveTexture(GL_TEXTURE0 + Shaders::PICTURE_UNIT);
  glBindTexture(GL_TEXTURE_2D, batch.texture);
}

}  // namespace loramel
