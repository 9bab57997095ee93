#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/text/font.h"

namespace loramel {

struct ShapedText;

enum class TextAlign { LEFT, CENTER, RIGHT };
// MIDDLE centres the capitals rather than the line's box, which is what the eye takes for the middle of a button.
enum class VerticalAlign { TOP, MIDDLE, BOTTOM };

// How a text is set in its box, whatever its size.
struct TextFormat {
  TextAlign align = TextAlign::CENTER;
  VerticalAlign verticalAlign = VerticalAlign::MIDDLE;
  bool wrap = false;
  // Cuts what does not fit with "…". Without it the text runs over the box.
  bool ellipsis = false;
  // In ems, on top of the font's own spacing.
  float lineSpacing = 0;
  float characterSpacing = 0;

  bool operator==(const TextFormat&) const = default;
};

// One laid-out character, in the space of the text's box. Markup takes no entry; a space or a line break takes one.
struct TextCharacter {
  char32_t character = 0;
  // Around the glyph or the picture. Without extent when there is nothing to see.
  Rect bounds;
  // The pen before and after the character.
  float left = 0;
  float right = 0;
  float baseline = 0;
  int line = 0;
  // False for white space and for what an ellipsis has cut off.
  bool isVisible = false;
  // An inline sprite. An emoji is a picture too, but counts as a letter.
  bool isSprite = false;

  const Font* font = nullptr;
  GlyphId glyph = 0;
  Vec2 glyphOrigin{0};
  // How many times its natural width the glyph is drawn.
  float stretch = 1;
  std::string picture;
  // From the markup.
  std::optional<Color> color;
  bool takesColor = true;
  bool isUnderlined = false;

  Vec2 Center() const { return bounds.Center(); }
};

struct TextLayout {
  float fontSize = 0;
  int lineCount = 0;
  std::vector<TextCharacter> characters;
  // Around all the characters.
  Rect bounds;
};

// The room that the text takes. `width` matters only to a format that wraps. An empty text takes none.
Vec2 MeasureText(const ShapedText& text, const TextFormat& format, float fontSize, float width);

// Whether all of the text lies within the box, with no word split.
bool TextFits(const ShapedText& text, const TextFormat& format, float fontSize, Vec2 box);

// The largest size in the range at which the text fits; the smallest when none does.
float FitFontSize(const ShapedText& text, const TextFormat& format, float minSize, float maxSize, Vec2 box);

TextLayout LayOutText(const ShapedText& text, const TextFormat& format, float fontSize, const Rect& box);

}  // namespace loramel
