/*
 * Paints a finished text layout in layers: an underlay, an outline, the letters, then underlines
 * and inline pictures. Each layer is a separate walk over the characters through ForEachCharacter,
 * which settles a character's colour and effect and hands them to the layer's own painting. The
 * two backing layers draw the same atlas glyphs as the letters, only with a lower edge threshold,
 * which makes them fatter. Effects come in last and leave the layout untouched.
 */
#include "engine/text/text_painting.h"

#include "engine/render/painter.h"
#include "engine/text/font_library.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace loramel {
namespace {

// In ems, from the baseline.
constexpr float UNDERLINE_TOP = -0.09f;
constexpr float UNDERLINE_BOTTOM = -0.15f;

// Any nearer to the end of the field, and the glyph's rectangle would show.
constexpr float LOWEST_THRESHOLD = 0.08f;

const CharacterEffect NO_EFFECT;

// A distance in ems as a difference between values of the field.
constexpr float InFieldUnits(float ems) { return ems / (2 * GlyphAtlas::REACH); }

GlyphEdge Fattened(float ems, float softness = 0) {
  const float threshold = std::max(0.5f - InFieldUnits(ems), LOWEST_THRESHOLD);
  // Softness may take at most twice the room left above the lowest threshold, so that half of it
  // stays clear of the field's end. A threshold of 0.3 allows 0.44; one already at the lowest
  // allows none.
  return {threshold, std::min(InFieldUnits(softness), 2 * (threshold - LOWEST_THRESHOLD))};
}

// The offset is added after scaling, so it does not grow with the character. A scale of 1 keeps
// the rectangle as it is, and 0 shrinks it to the centre.
Rect Transformed(const Rect& rect, const TextCharacter& character, const CharacterEffect& effect) {
  const Vec2 center = character.Center();
  return {Lerp(center, rect.min, effect.scale) + effect.offset, Lerp(center, rect.max, effect.scale) + effect.offset};
}

struct TextPainting {
  // Calls `paint` for each character that can be seen, with its colour.
  template <class Paint>
  void ForEachCharacter(Paint paint) const {
    for (size_t i = 0; i < layout.characters.size(); ++i) {
      const TextCharacter& character = layout.characters[i];
      const CharacterEffect& effect = i < effects.size() ? effects[i] : NO_EFFECT;
      // Markup replaces the colour but not the opacity, so that the whole text fades together.
      Color own = character.color ? *character.color * Color::WHITE.WithAlpha(color.a) : color;
      // A character that takes no colour still keeps the alpha, so it fades with the rest.
      if (!character.takesColor) own = Color::WHITE.WithAlpha(own.a);
      own = own * effect.tint;
      if (own.a > 0) paint(character, effect, own);
    }
  }

  void PaintGlyph(const TextCharacter& character, const CharacterEffect& effect, Vec2 shift, Color ink,
                  GlyphEdge edge) const {
    if (!character.isVisible || !character.picture.empty()) return;
    const GlyphAtlas::Entry& entry = atlas.Get(*character.font, character.glyph);
    const auto place = [&](Vec2 ems) {
      // The shift is in ems and goes in before the effect, so a lip grows and moves with its
      // letter. The stretch widens the glyph alone, not the shift.
      return character.glyphOrigin + (ems * Vec2(character.stretch, 1) + shift) * layout.fontSize;
    };
    const auto [min, max] = Transformed({place(entry.quad.min), place(entry.quad.max)}, character, effect);
    painter.Glyph(atlas.Sheet(), {min, {min.x, max.y}, max, {max.x, min.y}}, entry.texels, ink, edge);
  }

  // A whole layer at a time, so that no letter's outline covers its neighbour.
  void PaintBacking(Color ink, Vec2 shift, GlyphEdge edge) const {
    if (ink.a <= 0) return;
    ForEachCharacter([&](const TextCharacter& character, const CharacterEffect& effect, Color own) {
      // It fades faster than the letter, or it would show through and muddy it.
      PaintGlyph(character, effect, shift, ink.WithAlpha(ink.a * own.a * own.a), edge);
    });
  }

  void PaintLetters() const {
    ForEachCharacter([&](const TextCharacter& character, const CharacterEffect& effect, Color own) {
      PaintGlyph(character, effect, Vec2(0), own, {});
    });
  }

  void PaintUnderlinesAndPictures(TextPictures& pictures) const {
    ForEachCharacter([&](const TextCharacter& character, const CharacterEffect& effect, Color own) {
      if (character.isUnderlined) {
        painter.Fill({{character.left, character.baseline + UNDERLINE_BOTTOM * layout.fontSize},
                      {character.right, character.baseline + UNDERLINE_TOP * layout.fontSize}},
                     own);
      }
      if (character.picture.empty()) return;
      const auto [kept, isNew] = pictures.try_emplace(character.picture);
      // A null result stays in the map too, so a picture that fails to load is not tried again.
      if (isNew) kept->second = TryLoadSprite(character.picture);
      if (const Sprite* sprite = effect.sprite ? effect.sprite.get() : kept->second.get()) {
        PaintPicture(*sprite, Transformed(character.bounds, character, effect), own, effect.material);
      }
    });
  }

  void PaintPicture(const Sprite& sprite, const Rect& room, Color tint, const Material& material) const {
    // The largest size that fits the room with the proportions kept: a sprite of 100 by 50 in a
    // room of 40 by 40 gets a half size of 20 by 10.
    const Vec2 half = sprite.size * (std::min(room.Width() / sprite.size.x, room.Height() / sprite.size.y) / 2);
    const Rect rect{room.Center() - half, room.Center() + half};
    painter.SetMaterial(material, rect);
    painter.Picture(sprite, rect, tint);
    // Otherwise the next thing drawn would keep this picture's material.
    painter.SetMaterial({});
  }

  Painter& painter;
  GlyphAtlas& atlas;
  const TextLayout& layout;
  Color color;
  std::span<const CharacterEffect> effects;
};

}  // namespace

void PaintText(Painter& painter, const TextLayout& layout, Color color, const TextStyle& style,
               std::span<const CharacterEffect> effects, TextPictures& pictures) {
  const TextPainting painting{painter, FontLibrary::Get().Atlas(), layout, color, effects};
  painting.PaintBacking(style.underlayColor, style.underlayOffset,
                        Fattened(style.outlineWidth, style.underlaySoftness));
  if (style.outlineWidth > 0) painting.PaintBacking(style.outlineColor, Vec2(0), Fattened(style.outlineWidth));
  painting.PaintLetters();
  painting.PaintUnderlinesAndPictures(pictures);
}

}  // namespace loramel
