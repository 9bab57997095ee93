#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace loramel {

class Texture;

// There is a small shader for each kind, because without a graphics card every instruction costs.
enum class Shading { SOLID, PICTURE, EFFECTS, GLYPH };

// The triangles of one frame in window pixels, y up: what a painter leaves for the renderer.
struct Drawing {
  static constexpr int NO_LAYER = -1;

  struct Vertex {
    Vec2 position;
    // From the top left corner: 0..1 across a picture, in texels on a glyph sheet.
    Vec2 uv;
    // Premultiplied.
    std::array<uint8_t, 4> color;
    // GLYPH: edge, sharpness. EFFECTS: grey, glow, shine, distance from the streak in half widths.
    std::array<float, 4> values;

    bool operator==(const Vertex&) const = default;
  };

  // What triangles must have in common, beside their texture, to be drawn together.
  //
  // Shaped masks are drawn first, into window-sized layers whose alpha says how much shows. Masks that do not
  // overlap share a layer, so a list of round portraits costs no more than a single one.
  struct State {
    Shading shading = Shading::PICTURE;
    // The mask layer that is drawn into; none means the window.
    int target = NO_LAYER;
    // The mask layer that is drawn through.
    int mask = NO_LAYER;
    // Takes coverage away instead of adding to it.
    bool erases = false;
    // Off where every pixel comes out opaque, so that it simply replaces what lies beneath; that spares a software
    // rasteriser from reading the window back.
    bool blends = true;

    bool operator==(const State&) const = default;
  };

  // Consecutive triangles of one graphic.
  struct Stroke {
    State state;
    // Null for a solid colour.
    const Texture* texture = nullptr;
    // How often the texture is halved to suit its size on screen.
    int level = 0;
    Rect bounds;
    // Window pixels that the triangles cover completely at full alpha. With an opaque texture, whatever lies wholly
    // beneath them cannot be seen. Empty when nothing is known to be covered.
    Rect cover;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Stroke> strokes;
  int maskLayerCount = 0;

  // Keeps the memory for the next frame.
  void Clear() {
    vertices.clear();
    indices.clear();
    strokes.clear();
    maskLayerCount = 0;
  }
};

}  // namespace loramel
