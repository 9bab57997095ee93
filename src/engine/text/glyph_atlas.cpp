/*
 * Turns glyph outlines into distance fields on demand and packs them into rows on one sheet,
 * remembering each by font and glyph. References to entries stay valid while others are added, as
 * map nodes do not move.
 */
#include "engine/text/glyph_atlas.h"

#include "engine/render/texture.h"
#include "engine/text/distance_field.h"

namespace loramel {
namespace {

constexpr Vec2Int FIRST_SHEET_SIZE{2048, 1024};

}  // namespace

GlyphAtlas::GlyphAtlas() : _sheet(Texture::DistanceField(FIRST_SHEET_SIZE, SPREAD)) {}

const GlyphAtlas::Entry& GlyphAtlas::Get(const Font& font, GlyphId glyph) {
  const auto [found, isNew] = _entries.try_emplace({&font, glyph});
  if (isNew) found->second = Add(font, glyph);
  return found->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(const Font& font, GlyphId glyph) {
  const DistanceField field = DistanceField::Of(font.Outline(glyph, PIXELS_PER_EM), SPREAD);
  // A glyph without ink takes no room, but Get still stores its empty entry, so it is not traced
  // again.
  if (field.pixels.empty()) return {};
  const Vec2Int position = Reserve(field.size);
  _sheet->Write(position, field.size, field.pixels);
  return {.texels = {position, position + field.size},
          .quad = {Vec2(field.origin) / PIXELS_PER_EM, Vec2(field.origin + field.size) / PIXELS_PER_EM}};
}

Vec2Int GlyphAtlas::Reserve(Vec2Int size) {
  const Vec2Int sheetSize = _sheet->Size();
  // The new row starts below the tallest field of the last one, whose height is reset in the same
  // step.
  if (_cursor.x + size.x > sheetSize.x) _cursor = {0, _cursor.y + std::exchange(_rowHeight, 0)};
  if (_cursor.y + size.y > sheetSize.y) _sheet->Grow({sheetSize.x, sheetSize.y * 2});
  _rowHeight = std::max(_rowHeight, size.y);
  return std::exchange(_cursor, _cursor + Vec2Int(size.x, 0));
}

}  // namespace loramel
