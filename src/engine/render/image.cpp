/*
 * Draws a sprite into its node's rectangle, stretched, fitted, tiled, sliced or partly filled.
 * `Draw` gets a `Patch` from `Fitted`, which pairs an area in local units with the matching part
 * of the sprite in fractions, and hands it to one of four drawing methods. These cut it into grids
 * or triangles for the painter. Partial fills by angle take precedence over slicing and tiling,
 * and tiling ignores the fill.
 */
#include "engine/render/image.h"

#include "engine/render/painter.h"
#include "engine/render/texture.h"

namespace loramel {
namespace {

using Cut = Painter::Cut;

constexpr Rect WHOLE{{0, 0}, {1, 1}};
// The fill from which a sliced bar shows both of its ends at their full size.
constexpr float FULL_BEAD_FILL = 0.03f;
constexpr float SMALLEST_MULTIPLIER = 0.001f;

Vec2 PointAt(const Rect& rect, Vec2 fractions) { return rect.min + rect.Size() * fractions; }

// The factor, at most 1, by which borders must shrink to fit.
float RoomFor(Vec2 borders, Vec2 size) {
  // Borders of 60 by 20 in a size of 30 by 40 give 0.5. Zero borders never reach the division, as
  // long as the size is not negative.
  return std::min(borders.x > size.x ? size.x / borders.x : 1, borders.y > size.y ? size.y / borders.y : 1);
}

// Where a ray from the middle of the unit square leaves it.
Vec2 SquareEdgeAt(float degrees) {
  const Vec2 direction = UnitVector(degrees);
  // Dividing by the longer component stretches the ray to the edge: a direction of (0.6, 0.8)
  // becomes (0.75, 1) and lands at (0.875, 1).
  return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

Image::Image(Node& node, SpritePtr sprite) : Graphic(node), _sprite(std::move(sprite)) { Prefetch(); }

void Image::SetSprite(SpritePtr sprite) {
  if (sprite == _sprite) return;
  // The layout depends on the sprite only through its size, so swapping in one of equal size needs
  // just a redraw.
  if (!sprite || !_sprite || sprite->size != _sprite->size) MarkLayoutDirty();
  _sprite = std::move(sprite);
  Prefetch();
  MarkDirty();
}

void Image::Prefetch() const {
  if (_sprite && _sprite->texture) _sprite->texture->Prefetch();
}

void Image::SetNativeSize() {
  if (_sprite) GetNode().SetSize(_sprite->size);
}

Tween Image::FillTo(float fill, float seconds) {
  return TweenProperty(
      *this, [this] { return _fill; }, [this](float value) { SetFill(value); }, Clamp01(fill), seconds);
}

void Image::SetFillMethod(FillMethod method, float originDegrees) {
  Change(_fillMethod, method);
  Change(_fillOrigin, originDegrees);
}

Tween Image::MaterialTo(float Material::*value, float to, float seconds) {
  return TweenProperty(
      *this, [=, this] { return _material.*value; }, [=, this](float now) { SetMaterial(value, now); }, to, seconds);
}

LayoutSize Image::Measure(Axis axis) const {
  return _sprite ? LayoutSize{.preferred = _sprite->size[axis]} : LayoutSize();
}

void Image::Draw(Painter& painter) {
  const Vec2 size = GetNode().Size();
  // Later steps divide by the size, so an empty one must stop here.
  if (_fill <= 0 || size.x <= 0 || size.y <= 0) return;
  const Patch whole = Fitted();
  if (!painter.IsVisible(whole.area)) return;
  // The material gets the whole area rather than the filled part, so its frame of reference does
  // not move as the fill changes.
  painter.SetMaterial(_material, whole.area);
  if (_fill < 1 && (_fillMethod == FillMethod::CLOCKWISE || _fillMethod == FillMethod::COUNTER_CLOCKWISE)) {
    DrawRing(painter, whole);
  } else if (_sprite && _sprite->IsSliced() && _fit == ImageFit::STRETCH) {
    DrawSliced(painter, whole);
  } else if (_sprite && _fit == ImageFit::TILE) {
    DrawTiled(painter, whole);
  } else {
    DrawPlain(painter, whole.Part(FilledFractions(_fill)));
  }
}

// The same fractions cut both area and source, so a partial fill reveals the picture instead of
// squeezing it.
Image::Patch Image::Patch::Part(const Rect& fractions) const {
  return {{PointAt(area, fractions.min), PointAt(area, fractions.max)},
          {PointAt(source, fractions.min), PointAt(source, fractions.max)}};
}

Image::Patch Image::Fitted() const {
  const Patch stretched{GetNode().LocalRect(), WHOLE};
  if (!_sprite || _fit == ImageFit::STRETCH || _fit == ImageFit::TILE) return stretched;
  // What is left over gathers on the side away from the pivot.
  const Vec2 pivot = glm::clamp(GetNode().Pivot(), 0.0f, 1.0f);
  // With the pivot clamped, a share of at most 1 stays within the unit square.
  const auto aroundPivot = [&](Vec2 share) { return Rect{pivot * (1.0f - share), pivot * (1.0f - share) + share}; };
  const Vec2 stretch = stretched.area.Size() / _sprite->size;
  // The area stays whole and the source is cropped. A square sprite of 100 in an area of 200 by
  // 100 has a stretch of (2, 1) and a share of (1, 0.5), so a middle pivot shows its rows from
  // 0.25 to 0.75.
  if (_fit == ImageFit::COVER) return {stretched.area, aroundPivot(stretch / std::max(stretch.x, stretch.y))};
  // Here the source stays whole and the area shrinks: the same sprite gets a share of (0.5, 1) and
  // covers the area from 0.25 to 0.75 across.
  return {stretched.Part(aroundPivot(std::min(stretch.x, stretch.y) / stretch)).area, WHOLE};
}

Rect Image::FilledFractions(float fill) const {
  switch (_fillMethod) {
    case FillMethod::FROM_LEFT: return {{0, 0}, {fill, 1}};
    case FillMethod::FROM_RIGHT: return {{1 - fill, 0}, {1, 1}};
    case FillMethod::FROM_BOTTOM: return {{0, 0}, {1, fill}};
    case FillMethod::FROM_TOP: return {{0, 1 - fill}, {1, 1}};
    // Fills by angle arrive here only when full, since `Draw` sends partial ones to `DrawRing`.
    default: return WHOLE;
  }
}

void Image::DrawPlain(Painter& painter, const Patch& patch) const {
  const auto& [area, source] = patch;
  const Cut columns[] = {{area.min.x, source.min.x}, {area.max.x, source.max.x}};
  const Cut rows[] = {{area.min.y, source.min.y}, {area.max.y, source.max.y}};
  painter.Grid(_sprite.get(), columns, rows, GetColor());
}

void Image::DrawTiled(Painter& painter, const Patch& whole) const {
  const Rect& area = whole.area;
  // Each copy is as tall as the area and keeps the sprite's proportions, so copies repeat only
  // sideways.
  const float step = area.Height() * _sprite->size.x / _sprite->size.y;
  if (step <= 0) return;
  // Neighbouring copies share the very same edge, so that every pixel is drawn once: a copy that reached into the
  // next would draw a translucent strip twice there, and a line would show.
  const int first = static_cast<int>(std::floor((area.min.x + step / 2) / step));
  // Copy 0 is centred on the local origin. For an area from -100 to 100 and a step of 80, copies
  // -1 to 1 are drawn, and the left one, starting at -120, is cut at -100 and shows its source
  // from 0.25.
  const int last = static_cast<int>(std::ceil((area.max.x - step / 2) / step));
  for (int copy = first; copy <= last; ++copy) {
    const float left = (static_cast<float>(copy) - 0.5f) * step;
    const float right = (static_cast<float>(copy) + 0.5f) * step;
    const Rect tile{{std::max(left, area.min.x), area.min.y}, {std::min(right, area.max.x), area.max.y}};
    if (tile.Width() <= 0 || !painter.IsVisible(tile)) continue;
    // Rounding could carry the right end slightly past the sprite, hence the limit of 1.
    const Rect source{{(tile.min.x - left) / step, 0}, {std::min((tile.max.x - left) / step, 1.0f), 1}};
    DrawPlain(painter, {tile, source});
  }
}

void Image::DrawSliced(Painter& painter, const Patch& whole) const {
  const Insets& slice = _sprite->slice;
  float scale = 1 / std::max(_pixelsPerUnitMultiplier, SMALLEST_MULTIPLIER);
  // Shrinking both directions by one factor keeps the corners' proportions and stops opposite
  // borders from crossing.
  scale *= RoomFor(slice.Total() * scale, whole.area.Size());

  // A bar is never shorter than its two ends. It begins as a bead that swells to the bar's thickness.
  const Axis along = _fillMethod == FillMethod::FROM_LEFT || _fillMethod == FillMethod::FROM_RIGHT ? X_AXIS : Y_AXIS;
  // With ends that take 0.2 of the length, a fill of 0.015 gives a bead of 0.5: the bar is 0.1
  // long and half as thick, centred across. A fill of 0.1 gives a full bead and a length of 0.2,
  // and beyond 0.2 the length follows the fill.
  const float ends = slice.Total()[along] * scale / whole.area.Size()[along];
  const float bead = ends > _fill ? std::min(_fill / std::min(FULL_BEAD_FILL, ends), 1.0f) : 1;
  Rect filled = FilledFractions(std::max(_fill, ends * bead));
  filled.min[1 - along] = (1 - bead) / 2;
  filled.max[1 - along] = (1 + bead) / 2;
  const Rect area = whole.Part(filled).area;
  // The borders shrink with the bead, or they would overlap in the shorter area.
  scale *= bead;

  const Vec2 size = _sprite->size;
  // The outer cuts keep the borders at their scaled size, and only the part between them
  // stretches.
  const Cut columns[] = {{area.min.x, 0},
                         {area.min.x + slice.left * scale, slice.left / size.x},
                         {area.max.x - slice.right * scale, 1 - slice.right / size.x},
                         {area.max.x, 1}};
  const Cut rows[] = {{area.min.y, 0},
                      {area.min.y + slice.bottom * scale, slice.bottom / size.y},
                      {area.max.y - slice.top * scale, 1 - slice.top / size.y},
                      {area.max.y, 1}};
  painter.Grid(_sprite.get(), columns, rows, GetColor());
}

void Image::DrawRing(Painter& painter, const Patch& whole) const {
  const Color color = GetColor();
  const auto corner = [&](Vec2 fractions, Color tint) {
    const Vec2 source = PointAt(whole.source, fractions);
    // The vertical source coordinate is flipped here, unlike in the cuts given to `Grid`.
    return Painter::Corner{PointAt(whole.area, fractions), {source.x, 1 - source.y}, tint};
  };
  // A wedge is a single triangle, so it follows the square's outline only if no corner lies
  // between its two angles.
  const auto wedge = [&](float from, float to, Color endTint) {
    painter.Polygon(_sprite.get(), std::array{corner(Vec2(0.5f), color), corner(SquareEdgeAt(from), color),
                                              corner(SquareEdgeAt(to), endTint)});
  };

  const float sweep = 360 * _fill;
  // Clockwise fills run towards smaller angles, so they start at the far end and share the loop
  // below.
  const float first = _fillMethod == FillMethod::CLOCKWISE ? _fillOrigin - sweep : _fillOrigin;
  const float last = first + sweep;
  float from = first;
  // Splits the sweep at the square's corners, starting with the first one past `first`: 45 for a
  // start of 0, and 135 for a start of 45. A sweep from 0 to 90 becomes two wedges that meet at
  // 45.
  for (float diagonal = std::floor((first - 45) / 90) * 90 + 135; from < last; diagonal += 90) {
    const float to = std::min(diagonal, last);
    wedge(std::exchange(from, to), to, color);
  }

  // A sliver of a pixel that fades out smooths each of the two cuts.
  const float radiusInPixels = std::max(whole.area.Width() / 2 * painter.PixelsPerUnit(), 1.0f);
  // One pixel at a radius of 50 is about 1.15 degrees. Half of the open gap is the limit, so that
  // the two slivers do not overlap when the ring is nearly full.
  const float sliver = std::min(Degrees(1 / radiusInPixels), (360 - sweep) / 2);
  // Both slivers lie outside the sweep, leaving the filled part at full strength.
  wedge(first, first - sliver, color.WithAlpha(0));
  wedge(last, last + sliver, color.WithAlpha(0));
}

}  // namespace loramel
