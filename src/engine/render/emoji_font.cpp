#include "engine/render/emoji_font.h"

#include <freetype/freetype.h>
#include <hb.h>

#include "engine/base/error.h"

namespace loramel {

struct EmojiFont::Handles {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  hb_font_t* shaper = nullptr;

  ~Handles() {
    hb_font_destroy(shaper);
    FT_Done_FreeType(library);
  }
};

EmojiFont::EmojiFont(const std::filesystem::path& file) : _handles(std::make_unique<Handles>()) {
  if (FT_Init_FreeType(&_handles->library) || FT_New_Face(_handles->library, file.c_str(), 0, &_handles->face) ||
      FT_Select_Size(_handles->face, 0)) {
    Fail("The emoji font {} cannot be read.", file.string());
  }
  hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
  hb_face_t* face = hb_face_create(blob, 0);
  _handles->shaper = hb_font_create(face);
  hb_face_destroy(face);
  hb_blob_destroy(blob);
}

EmojiFont::~EmojiFont() = default;

std::optional<uint32_t> EmojiFont::FindGlyph(std::string_view emoji) const {
  const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
  hb_buffer_set_flags(buffer.get(), HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
  hb_buffer_add_utf8(buffer.get(), emoji.data(), static_cast<int>(emoji.size()), 0, -1);
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(_handles->shaper, buffer.get(), nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
  if (count != 1 || glyphs->codepoint == 0) return std::nullopt;
  return glyphs->codepoint;
}

int EmojiFont::Side() const {
  const FT_Bitmap_Size& strike = _handles->face->available_sizes[0];
  return std::max(strike.width, strike.height);
}

Bitmap EmojiFont::Render(uint32_t glyph) const {
  if (FT_Load_Glyph(_handles->face, glyph, FT_LOAD_COLOR)) Fail("The emoji font has no picture {}.", glyph);
  const FT_Bitmap& source = _handles->face->glyph->bitmap;
  Bitmap bitmap = Bitmap::Blank(Vec2Int(Side()));
  if (source.pixel_mode != FT_PIXEL_MODE_BGRA) return bitmap;
  const Vec2Int size = glm::min(Vec2Int(source.width, source.rows), bitmap.size);
  const Vec2Int margin = (bitmap.size - size) / 2;
  for (int y = 0; y < size.y; ++y) {
    const uint8_t* from = source.buffer + y * source.pitch;
    uint8_t* to = bitmap.At(margin.x, margin.y + y);
    for (int x = 0; x < size.x; ++x, from += Bitmap::RGBA, to += Bitmap::RGBA) {
      to[0] = from[2], to[1] = from[1], to[2] = from[0], to[3] = from[3];
    }
  }
  return bitmap;
}

}  // namespace loramel
