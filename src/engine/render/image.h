#pragma once

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/graphic.h"

namespace loramel {

// How a sprite meets a rectangle of another shape.
enum class ImageFit {
  // Fills it; a sliced sprite keeps its borders.
  STRETCH,
  // Keeps its aspect and fits inside.
  CONTAIN,
  // Keeps its aspect, fills it and loses what hangs over.
  COVER,
  // Keeps its aspect at the rectangle's height and repeats across its width, one copy centred on the pivot: a strip
  // of scenery whose sides continue each other reaches as far as a window does.
  TILE,
};

enum class FillMethod { FROM_LEFT, FROM_RIGHT, FROM_BOTTOM, FROM_TOP, CLOCKWISE, COUNTER_CLOCKWISE };

// Draws a sprite over its node's rectangle, or without one a solid colour. Layouts give it the sprite's own size.
class Image final : public Graphic {
 public:
  static constexpr float TOP_OF_RING = 90;

  explicit Image(Node& node, SpritePtr sprite = nullptr);
  Image(Node& node, const char* spriteName) : Image(node, LoadSprite(spriteName)) {}

  const SpritePtr& GetSprite() const { return _sprite; }
  void SetSprite(SpritePtr sprite);
  void SetSprite(std::string_view name) { SetSprite(LoadSprite(name)); }
  void SetSprite(std::nullptr_t) { SetSprite(SpritePtr()); }
  // Makes the node as large as the sprite was drawn.
  void SetNativeSize();

  void SetFit(ImageFit fit) { Change(_fit, fit); }
  // Divides the borders of a sliced sprite: 2 halves them. Borders that do not fit shrink further, all alike, so
  // that round corners stay round.
  float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
  void SetPixelsPerUnitMultiplier(float multiplier) { Change(_pixelsPerUnitMultiplier, multiplier); }

  // How much is shown, 0..1. A plain sprite is cut off; a sliced bar gets shorter and keeps its round ends.
  float Fill() const { return _fill; }
  void SetFill(float fill) { Change(_fill, Clamp01(fill)); }
  Tween FillTo(float fill, float seconds);
  // A ring starts at `originDegrees`, counted counter-clockwise from the right.
  void SetFillMethod(FillMethod method, float originDegrees = TOP_OF_RING);

  const Material& GetMaterial() const { return _material; }
  void SetMaterial(const Material& material) { Change(_material, material); }
  // One value of the material: `SetMaterial(&Material::glow, 0.5f)`.
  void SetMaterial(float Material::*value, float to) { Change(_material.*value, to); }
  Tween MaterialTo(float Material::*value, float to, float seconds);
  void SetGreyScale(bool grey) { SetMaterial(&Material::greyScale, grey ? 1 : 0); }

  void Draw(Painter& painter) override;
  LayoutSize Measure(Axis axis) const override;

 private:
  // A picture is decoded on the side from the moment it is put here, so that it is ready when first drawn.
  void Prefetch() const;
  // A rectangle of the node, and the part of the sprite that lies on it (0..1, y up).
  struct Patch {
    Rect area;
    Rect source;

    Patch Part(const Rect& fractions) const;
  };

  std::unique_ptr<Component> Copy() const override { return std::make_unique<Image>(*this); }

  template <class T>
  void Change(T& field, const T& value) {
    if (std::exchange(field, value) != value) MarkDirty();
  }

  Patch Fitted() const;
  Rect FilledFractions(float fill) const;
  void DrawPlain(Painter& painter, const Patch& patch) const;
  void DrawSliced(Painter& painter, const Patch& whole) const;
  void DrawRing(Painter& painter, const Patch& whole) const;
  void DrawTiled(Painter& painter, const Patch& whole) const;

  SpritePtr _sprite;
  ImageFit _fit = ImageFit::STRETCH;
  float _pixelsPerUnitMultiplier = 1;
  float _fill = 1;
  FillMethod _fillMethod = FillMethod::FROM_LEFT;
  float _fillOrigin = TOP_OF_RING;
  Material _material;
};

}  // namespace loramel
