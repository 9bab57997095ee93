#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace loramel {

// A distance as a tag gives it: "25.5" is in canvas units, "0.25em" follows the font size.
struct TextLength {
  float units = 0;
  float ems = 0;

  float At(float fontSize) const { return units + ems * fontSize; }
};

// What the open tags say about a run of characters.
struct TextSpan {
  // Empty for the text's own font.
  std::string font;
  std::optional<Color> color;
  // The width of every character's cell, which keeps a countdown from jittering.
  std::optional<TextLength> monospace;
  // How many times its natural width each glyph is drawn, and its cell with it.
  float stretch = 1;
  TextLength rise;
  bool underline = false;
  // The index or name of an inline sprite. Such a span is one SPRITE_CHARACTER long.
  std::optional<std::string> sprite;
  bool tintsSprite = false;
};

// The characters between <link=id> and </link>.
struct TextLink {
  std::string id;
  int first = 0;
  int count = 0;

  int Last() const { return first + count - 1; }
  bool operator==(const TextLink&) const = default;
};

// A text with its markup taken out. The tags are:
//
//   <color=#RRGGBB>  <font="Black">  <link=id>  <u>
//   <mspace=25.5>  <voffset=0.25em>  <stretch=1.5>                      each closed by </name>
//   <sprite=0>  <sprite name=coin>  <sprite=0 tint>                     one character each
//
// Any bytes are accepted. Whatever is not a well-formed tag from this list stays in the text as it was written.
struct RichText {
  static constexpr char32_t SPRITE_CHARACTER = U'\uFFFC';

  static RichText Parse(std::string_view markup);
  // For what players have typed: nothing in it counts as a tag.
  static RichText Plain(std::string_view text);

  const TextSpan& SpanAt(size_t index) const { return spans[spanOfCharacter[index]]; }

  std::u32string characters;
  std::vector<size_t> spanOfCharacter;
  std::vector<TextSpan> spans;
  std::vector<TextLink> links;
};

}  // namespace loramel
