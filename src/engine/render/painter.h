#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/drawing.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace loramel {

// Which part of a distance field a glyph covers, in the field's own values: 0 far outside, 1 deep inside.
struct GlyphEdge {
  // 0.5 is the letter as designed; less makes it fatter, which is how an outline is drawn.
  float threshold = 0.5f;
  // The width of the fade across the edge, on top of the one pixel that is always smoothed.
  float softness = 0;
};

// What masks leave of the window.
struct ClipRegion {
  Rect pixels;
  int layer = Drawing::NO_LAYER;

  bool IsEmpty() const { return pixels.Width() <= 0 || pixels.Height() <= 0; }
};

// What a graphic draws with. It takes shapes in the graphic's local space and records them as triangles under the
// current transform, alpha, clip and mask, leaving out whatever cannot be seen. It needs no graphics card.
//
// Textures must outlive the frame that they are drawn in.
class Painter {
 public:
  struct Corner {
    Vec2 position;
    // 0..1 across the sprite, from its top left corner.
    Vec2 uv{0};
    Color color;
  };

  // A cut through a stretched picture, along one axis: where it lies, and how far across the sprite that is.
  struct Cut {
    float position;
    float fraction;
  };

  // Shows `view`, a rectangle of the world, on that many pixels.
  Painter(Drawing& drawing, const Rect& view, Vec2Int pixels);

  // Starts the next graphic, with the default material.
  void Begin(const Affine& localToWorld, float alpha, const ClipRegion& clip);
  void Begin(const Affine& localToWorld = {}) { Begin(localToWorld, 1, WholeWindow()); }
  void SetTransform(const Affine& localToWorld);
  // The streak of a shine travels across `area`.
  void SetMaterial(const Material& material, const Rect& area = {});

  // False when nothing inside that local rectangle could be seen, so that a graphic can spare itself the work.
  bool IsVisible(const Rect& rect) const;
  float PixelsPerUnit() const;

  void Fill(const Rect& rect, Color color);
  // The whole sprite, stretched over the rectangle.
  void Picture(const Sprite& sprite, const Rect& rect, Color color = Color::WHITE);
  // A picture stretched piece by piece, with smooth edges when it is turned. Cuts run from left to right and from
  // bottom to top, two to four on each axis. A null sprite is a solid colour, here and below.
  void Grid(const Sprite* sprite, std::span<const Cut> columns, std::span<const Cut> rows, Color color);
  // A convex shape of at most eight corners.
  void Polygon(const Sprite* sprite, std::span<const Corner> corners);
  // Corners run bottom left, top left, top right, bottom right. `texels` is the glyph's block on the sheet, counted
  // from the sheet's top left corner.
  void Glyph(const Texture& sheet, const std::array<Vec2, 4>& corners, const Rect& texels, Color color,
             GlyphEdge edge = {});
  void Glyph(const Texture& sheet, const std::array<Vec2, 4>& corners, const Rect& texels,
             const std::array<Color, 4>& colors, GlyphEdge edge = {});

  ClipRegion WholeWindow() const { return {_window}; }
  ClipRegion ClipToRect(const ClipRegion& outer, const Rect& worldRect) const;
  // Leaves of `outer` what `drawShape` covers, or for an inverse mask what it does not. The shape, which lies within
  // `worldBounds`, is drawn after a `SetTransform` of its own, and its colour does not count.
  ClipRegion ClipToShape(const ClipRegion& outer, const Rect& worldBounds, bool inverse,
                         const std::function<void()>& drawShape);

 private:
  using Vertex = Drawing::Vertex;

  Color Ink(Color color) const;
  void UseSprite(const Sprite* sprite, float texturesPerUnitX, float texturesPerUnitY);
  Vertex MakeVertex(Vec2 position, Vec2 uv, Color color) const;
  void Emit(std::span<const Vertex> polygon);
  void Append(std::span<const Vertex> polygon, const Rect& bounds);
  // Tells the current stroke that it paints these pixels over with that alpha.
  void NoteCover(const Rect& pixels, uint8_t alpha);
  int ClaimMaskLayer(const Rect& pixels, int above);

  Drawing& _drawing;
  Rect _window;
  Affine _worldToPixels;
  Affine _toPixels;
  float _alpha = 1;
  Rect _clip;
  Material _material;
  bool _hasEffects = false;
  Vec2 _streakCenter{0};
  // How the next triangles are drawn.
  Drawing::Stroke _pen;
  bool _strokeOpen = false;
  // For each mask layer, the parts that are taken.
  std::vector<std::vector<Rect>> _maskClaims;
};

}  // namespace loramel
