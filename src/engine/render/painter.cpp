#include "engine/render/painter.h"

#include "engine/render/texture.h"

namespace loramel {
namespace {

using Vertex = Drawing::Vertex;

constexpr size_t MAX_CORNERS = 8;
constexpr size_t MAX_CUTS = 4;
constexpr float INVISIBLE_ALPHA = 0.5f / 255;
constexpr int COARSEST_LEVEL = 5;
// A picture is halved once it has this many texels to the pixel: sooner would blur it, later would make it shimmer.
constexpr float HALVING_DENSITY = 1.75f;
// How far a streak of shine leans to the right for each unit of height.
constexpr float STREAK_SLANT = 0.4f;

// A short list without an allocation.
template <class T, size_t CAPACITY>
struct Few {
  std::array<T, CAPACITY> items;
  size_t count = 0;

  void Add(const T& item) { items.at(count++) = item; }
  std::span<const T> All() const { return {items.data(), count}; }
};

// Clipping adds corners, most of all to a quad that has been twisted.
using Outline = Few<Vertex, 2 * MAX_CORNERS>;

Rect Intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

// A channel is never negative, so adding a half and cutting off rounds it, without a call per vertex.
uint8_t RoundToByte(float channel) {
  return static_cast<uint8_t>(channel + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
}

uint8_t ToByte(float value) { return RoundToByte(Clamp01(value) * 255); }

Vertex Between(const Vertex& a, const Vertex& b, float t) {
  Vertex mix{Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t)};
  for (int i = 0; i < 4; ++i) {
    mix.color[i] = RoundToByte(Lerp<float>(a.color[i], b.color[i], t));
    mix.values[i] = Lerp(a.values[i], b.values[i], t);
  }
  return mix;
}

// The part of a polygon that lies beyond `limit` on an axis, in the direction of `side`.
Outline CutOff(std::span<const Vertex> polygon, int axis, float limit, float side) {
  Outline kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vertex& from = polygon[i];
    const Vertex& to = polygon[(i + 1) % polygon.size()];
    const float fromDepth = (from.position[axis] - limit) * side;
    const float toDepth = (to.position[axis] - limit) * side;
    if (fromDepth >= 0) kept.Add(from);
    if (fromDepth * toDepth < 0) kept.Add(Between(from, to, fromDepth / (fromDepth - toDepth)));
  }
  return kept;
}

struct GridLine {
  float position;
  float fraction;
  float coverage;
};
using GridLines = Few<GridLine, MAX_CUTS + 2>;

// With a `feather`, the two outermost cuts become a fade from that far outside to that far inside.
GridLines LinesOf(std::span<const Painter::Cut> cuts, float feather) {
  GridLines lines;
  const float first = cuts.front().position;
  const float last = cuts.back().position;
  const float inset = std::min(feather, (last - first) / 2);
  if (feather > 0) lines.Add({first - feather, cuts.front().fraction, 0});
  for (const auto& cut : cuts)
    lines.Add({std::min(std::max(cut.position, first + inset), last - inset), cut.fraction, 1});
  if (feather > 0) lines.Add({last + feather, cuts.back().fraction, 0});
  return lines;
}

// The upright rectangle inside a quad that is upright but for rounding: between the inner two of its corners on each
// axis.
Rect Inscribed(const std::array<Vec2, 4>& corners) {
  std::array<float, 4> xs{};
  std::array<float, 4> ys{};
  for (size_t i = 0; i < corners.size(); ++i) {
    xs[i] = corners[i].x;
    ys[i] = corners[i].y;
  }
  std::ranges::sort(xs);
  std::ranges::sort(ys);
  return {{xs[1], ys[1]}, {xs[2], ys[2]}};
}

// The share of the sprite that one unit holds in the first piece with any size. For a sliced sprite that is a border,
// which is where the detail is.
float TexturesPerUnit(std::span<const Painter::Cut> cuts) {
  for (size_t i = 1; i < cuts.size(); ++i) {
    const float length = cuts[i].position - cuts[i - 1].position;
    if (length > 0) return std::abs(cuts[i].fraction - cuts[i - 1].fraction) / length;
  }
  return 0;
}

}  // namespace

Painter::Painter(Drawing& drawing, const Rect& view, Vec2Int pixels) : _drawing(drawing), _window{Vec2(0), pixels} {
  const Vec2 scale = Vec2(pixels) / view.Size();
  _worldToPixels = Affine::From(-view.min * scale, 0, scale);
  Begin();
}

void Painter::Begin(const Affine& localToWorld, float alpha, const ClipRegion& clip) {
  SetTransform(localToWorld);
  SetMaterial({});
  _alpha = alpha;
  _clip = clip.pixels;
  _pen.state = {.mask = clip.layer};
  _strokeOpen = false;
}

void Painter::SetTransform(const Affine& localToWorld) { _toPixels = _worldToPixels * localToWorld; }

void Painter::SetMaterial(const Material& material, const Rect& area) {
  _material = material;
  _hasEffects = material.greyScale > 0 || material.glow > 0 || material.shine > 0;
  const float overhang = (material.shineWidth + area.Height() * STREAK_SLANT) / 2;
  _streakCenter = {Lerp(area.min.x - overhang, area.max.x + overhang, material.shinePosition), area.Center().y};
}

bool Painter::IsVisible(const Rect& rect) const {
  return _alpha > INVISIBLE_ALPHA && _toPixels.Bounds(rect).Overlaps(_clip);
}

float Painter::PixelsPerUnit() const { return std::sqrt(std::abs(_toPixels.Determinant())); }

void Painter::Fill(const Rect& rect, Color color) {
  Grid(nullptr, std::array<Cut, 2>{{{rect.min.x, 0}, {rect.max.x, 1}}},
       std::array<Cut, 2>{{{rect.min.y, 0}, {rect.max.y, 1}}}, color);
}

void Painter::Picture(const Sprite& sprite, const Rect& rect, Color color) {
  Grid(&sprite, std::array<Cut, 2>{{{rect.min.x, 0}, {rect.max.x, 1}}},
       std::array<Cut, 2>{{{rect.min.y, 0}, {rect.max.y, 1}}}, color);
}

void Painter::Grid(const Sprite* sprite, std::span<const Cut> columns, std::span<const Cut> rows, Color color) {
  const Rect area{{columns.front().position, rows.front().position}, {columns.back().position, rows.back().position}};
  color = Ink(color);
  if (color.a <= INVISIBLE_ALPHA || area.Width() <= 0 || area.Height() <= 0) return;
  if (PixelsPerUnit() == 0 || !IsVisible(area)) return;
  UseSprite(sprite, TexturesPerUnit(columns), TexturesPerUnit(rows));

  // Upright edges stay hard, so that neighbours meet without a seam.
  const Vec2 axisLengths(glm::length(_toPixels.xAxis), glm::length(_toPixels.yAxis));
  const bool upright = std::abs(_toPixels.xAxis.x * _toPixels.xAxis.y) < 1e-4f * axisLengths.x * axisLengths.x;
  const Vec2 feather = upright ? Vec2(0) : 0.5f / axisLengths;
  const GridLines xs = LinesOf(columns, feather.x);
  const GridLines ys = LinesOf(rows, feather.y);

  const size_t verticesBefore = _drawing.vertices.size();
  Vertex crossings[MAX_CUTS + 2][MAX_CUTS + 2];
  for (size_t y = 0; y < ys.count; ++y) {
    for (size_t x = 0; x < xs.count; ++x) {
      const GridLine& column = xs.items[x];
      const GridLine& row = ys.items[y];
      crossings[y][x] = MakeVertex({column.position, row.position}, {column.fraction, 1 - row.fraction},
                                   color.WithAlpha(color.a * column.coverage * row.coverage));
      if (x == 0 || y == 0) continue;
      if (column.position <= xs.items[x - 1].position || row.position <= ys.items[y - 1].position) continue;
      Emit(std::array{crossings[y - 1][x - 1], crossings[y][x - 1], crossings[y][x], crossings[y - 1][x]});
    }
  }
  // Cuts out of order leave gaps between the pieces.
  const bool tiles =
      std::ranges::is_sorted(columns, {}, &Cut::position) && std::ranges::is_sorted(rows, {}, &Cut::position);
  if (upright && tiles && _drawing.vertices.size() > verticesBefore) {
    const size_t right = xs.count - 1;
    const size_t top = ys.count - 1;
    NoteCover(Inscribed({crossings[0][0].position, crossings[0][right].position, crossings[top][0].position,
                         crossings[top][right].position}),
              crossings[0][0].color[3]);
  }
}

// Only the window's own strokes hide anything: a masked one shows no more than its mask lets through.
void Painter::NoteCover(const Rect& pixels, uint8_t alpha) {
  if (alpha < 255 || _pen.state.target != Drawing::NO_LAYER || _pen.state.mask != Drawing::NO_LAYER) return;
  const Rect cover = Intersection(pixels, _clip);
  if (cover.Width() <= 0 || cover.Height() <= 0) return;
  Rect& kept = _drawing.strokes.back().cover;
  if (cover.Width() * cover.Height() > kept.Width() * kept.Height()) kept = cover;
}

void Painter::Polygon(const Sprite* sprite, std::span<const Corner> corners) {
  if (corners.size() < 3 || _alpha <= INVISIBLE_ALPHA) return;
  const Affine shape{corners[1].position - corners[0].position, corners[2].position - corners[0].position};
  const Affine texture{corners[1].uv - corners[0].uv, corners[2].uv - corners[0].uv};
  const Affine shapeToTexture = texture * shape.Inverse();
  UseSprite(sprite, std::hypot(shapeToTexture.xAxis.x, shapeToTexture.yAxis.x),
            std::hypot(shapeToTexture.xAxis.y, shapeToTexture.yAxis.y));
  Few<Vertex, MAX_CORNERS> polygon;
  for (const Corner& corner : corners) polygon.Add(MakeVertex(corner.position, corner.uv, Ink(corner.color)));
  Emit(polygon.All());
}

void Painter::Glyph(const Texture& sheet, const std::array<Vec2, 4>& corners, const Rect& texels, Color color,
                    GlyphEdge edge) {
  Glyph(sheet, corners, texels, {color, color, color, color}, edge);
}

void Painter::Glyph(const Texture& sheet, const std::array<Vec2, 4>& corners, const Rect& texels,
                    const std::array<Color, 4>& colors, GlyphEdge edge) {
  if (std::ranges::all_of(colors, [&](Color color) { return Ink(color).a <= INVISIBLE_ALPHA; })) return;
  const std::array<Vec2, 4> uvs{{{texels.min.x, texels.max.y}, texels.min, {texels.max.x, texels.min.y}, texels.max}};
  std::array<Vertex, 4> quad;
  for (int i = 0; i < 4; ++i) quad[i] = MakeVertex(corners[i], uvs[i], Ink(colors[i]));

  const float pixelArea =
      std::abs(Affine{quad[1].position - quad[0].position, quad[3].position - quad[0].position}.Determinant());
  if (pixelArea <= 0 || texels.Width() * texels.Height() <= 0) return;
  const float valuesPerPixel = std::sqrt(texels.Width() * texels.Height() / pixelArea) / (2 * sheet.Spread());
  // A fade that reached below zero would show the glyph's whole block.
  const float fade = std::min(valuesPerPixel + edge.softness, std::max(2 * edge.threshold, 0.01f));
  for (Vertex& vertex : quad) vertex.values = {edge.threshold, 1 / fade};

  _pen.state.shading = Shading::GLYPH;
  _pen.texture = &sheet;
  _pen.level = 0;
  Emit(quad);
}

ClipRegion Painter::ClipToRect(const ClipRegion& outer, const Rect& worldRect) const {
  return {Intersection(outer.pixels, _worldToPixels.Bounds(worldRect)), outer.layer};
}

ClipRegion Painter::ClipToShape(const ClipRegion& outer, const Rect& worldBounds, bool inverse,
                                const std::function<void()>& drawShape) {
  const ClipRegion area = inverse ? outer : ClipToRect(outer, worldBounds);
  if (area.IsEmpty()) return area;
  const int layer = ClaimMaskLayer(area.pixels, outer.layer);
  Begin({}, 1, area);
  _pen.state.target = layer;
  if (inverse) {
    Fill(_worldToPixels.Inverse().Bounds(area.pixels), Color::WHITE);
    _pen.state = {.target = layer, .erases = true};
  }
  drawShape();
  return {area.pixels, layer};
}

int Painter::ClaimMaskLayer(const Rect& pixels, int above) {
  const auto overlaps = [&](const Rect& claim) { return claim.Overlaps(pixels); };
  int layer = above + 1;
  while (layer < std::ssize(_maskClaims) && std::ranges::any_of(_maskClaims[layer], overlaps)) ++layer;
  if (layer == std::ssize(_maskClaims)) _maskClaims.emplace_back();
  _maskClaims[layer].push_back(pixels);
  _drawing.maskLayerCount = static_cast<int>(_maskClaims.size());
  return layer;
}

Color Painter::Ink(Color color) const {
  if (_pen.state.target != Drawing::NO_LAYER) return Color::WHITE;
  return color.WithAlpha(color.a * _alpha * _material.intensity);
}

void Painter::UseSprite(const Sprite* sprite, float texturesPerUnitX, float texturesPerUnitY) {
  _pen.state.shading = _hasEffects ? Shading::EFFECTS : Shading::PICTURE;
  _pen.texture = sprite ? sprite->texture.get() : nullptr;
  _pen.level = 0;
  if (!_pen.texture) return;
  const Vec2 texelsPerUnit = Vec2(_pen.texture->Size()) * Vec2(texturesPerUnitX, texturesPerUnitY);
  const Vec2 densities = texelsPerUnit / Vec2(glm::length(_toPixels.xAxis), glm::length(_toPixels.yAxis));
  // A picture that is stretched along one axis still has to be halved for the sake of the other.
  float density = std::max(densities.x, densities.y);
  for (; density > HALVING_DENSITY && _pen.level < COARSEST_LEVEL; density /= 2) ++_pen.level;
  if (_pen.level == 0) _pen.texture->KeepFullDetail();
}

Vertex Painter::MakeVertex(Vec2 position, Vec2 uv, Color color) const {
  const float alpha = Clamp01(color.a);
  // With premultiplied colours, light that covers nothing is simply added.
  const float cover = _material.additive ? 0 : alpha;
  Vertex vertex{_toPixels.Apply(position),
                uv,
                {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(cover)}};
  if (_hasEffects) {
    const Vec2 offset = position - _streakCenter;
    const float streakDistance = (offset.x - offset.y * STREAK_SLANT) * 2 / std::max(_material.shineWidth, 1.0f);
    vertex.values = {_material.greyScale, _material.glow * alpha, _material.shine * alpha, streakDistance};
  }
  return vertex;
}

// Clipping here rather than on the graphics card lets a scrolling list share its batches with the rest of the screen.
void Painter::Emit(std::span<const Vertex> polygon) {
  Rect bounds{polygon[0].position, polygon[0].position};
  for (const Vertex& vertex : polygon) {
    bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
  }
  if (!bounds.Overlaps(_clip)) return;
  if (_clip.Contains(bounds.min) && _clip.Contains(bounds.max)) return Append(polygon, bounds);

  Outline clipped = CutOff(polygon, 0, _clip.min.x, 1);
  clipped = CutOff(clipped.All(), 0, _clip.max.x, -1);
  clipped = CutOff(clipped.All(), 1, _clip.min.y, 1);
  clipped = CutOff(clipped.All(), 1, _clip.max.y, -1);
  if (clipped.count >= 3) Append(clipped.All(), Intersection(bounds, _clip));
}

void Painter::Append(std::span<const Vertex> polygon, const Rect& bounds) {
  auto& strokes = _drawing.strokes;
  const auto first = static_cast<uint32_t>(_drawing.vertices.size());
  if (!_strokeOpen || strokes.back().state != _pen.state || strokes.back().texture != _pen.texture ||
      strokes.back().level != _pen.level) {
    _pen.bounds = bounds;
    _pen.firstVertex = first;
    _pen.firstIndex = static_cast<uint32_t>(_drawing.indices.size());
    strokes.push_back(_pen);
    _strokeOpen = true;
  }
  _drawing.vertices.insert(_drawing.vertices.end(), polygon.begin(), polygon.end());
  for (uint32_t i = 2; i < polygon.size(); ++i) {
    _drawing.indices.insert(_drawing.indices.end(), {first, first + i - 1, first + i});
  }
  Drawing::Stroke& stroke = strokes.back();
  stroke.vertexCount += polygon.size();
  stroke.indexCount += 3 * (polygon.size() - 2);
  stroke.bounds = {glm::min(stroke.bounds.min, bounds.min), glm::max(stroke.bounds.max, bounds.max)};
}

}  // namespace loramel
