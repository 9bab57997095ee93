#pragma once

#include <string>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/rich_text.h"

namespace loramel {

// How one character looks, in ems.
struct ShapedCharacter {
  const Font* font = nullptr;
  ShapedGlyph glyph;
  // The picture that an inline sprite or an emoji shows in the glyph's place.
  std::string picture;
};

// A text whose characters have their glyphs and pictures. That is the costly half of laying it out, and it does not
// depend on the font size or the box, so it is done once however many sizes are tried.
struct ShapedText {
  ShapedText(RichText text, const Font& font);

  size_t Length() const { return characters.size(); }
  bool MayBreakBefore(size_t index) const;

  RichText source;
  const Font* font;
  std::vector<ShapedCharacter> characters;

 private:
  void ShapeRun(size_t first, size_t end, const Font& runFont);
  void PlaceInlineSprites();
  void PlaceEmoji();

  // Found when first asked for: most texts never need a second line.
  mutable std::vector<bool> _lineBreaks;
};

}  // namespace loramel
