#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

struct hb_font_t;

namespace loramel {

using GlyphId = uint32_t;

// One character's glyph and the room it takes, in ems.
struct ShapedGlyph {
  GlyphId id = 0;
  // Kerned against the next character.
  float advance = 0;
  // From the pen to the glyph's origin. Only accents that sit on another letter have one.
  Vec2 offset{0};
  // The glyph's outline, from its origin. Empty for a space.
  Rect ink;
};

// A straight piece of a glyph's outline.
struct OutlineEdge {
  Vec2 from;
  Vec2 to;
};

// One font file: its measurements and which glyph stands for which character. It draws nothing.
// All measurements are in ems, that is, fractions of the font size.
class Font {
 public:
  // Throws when the file holds no font.
  explicit Font(const std::filesystem::path& file);

  float Ascent() const { return _ascent; }
  float LineHeight() const { return _lineHeight; }
  float CapHeight() const { return _capHeight; }

  bool Has(char32_t character) const;
  // Exactly one glyph for each character: ligatures are off, so that a letter can be found and moved by its index.
  std::vector<ShapedGlyph> Shape(std::u32string_view characters) const;
  // The glyph's closed contours at this many pixels to the em, with curves cut into pieces that look smooth there.
  std::vector<OutlineEdge> Outline(GlyphId glyph, float pixelsPerEm) const;

 private:
  Rect InkOf(GlyphId glyph) const;

  std::unique_ptr<hb_font_t, void (*)(hb_font_t*)> _font;
  float _emsPerUnit = 0;
  float _ascent = 0;
  float _lineHeight = 0;
  float _capHeight = 0;
};

}  // namespace loramel
