#pragma once

#include <map>
#include <span>
#include <string>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace loramel {

class Painter;
struct TextLayout;

// What lies behind the letters. Measurements are in ems, so a style suits every size. The default is bare letters.
struct TextStyle {
  // The look of headings and button labels: an outline and a lip below it, both in one dark colour.
  static TextStyle Heading(Color edge) { return {edge, 0.07f, edge, {0, -0.06f}}; }

  Color outlineColor = Color::CLEAR;
  // Outwards from the letter, up to about 0.18.
  float outlineWidth = 0;
  // A shifted copy of the outlined letter: a lip when it is sharp, a shadow when it is soft.
  Color underlayColor = Color::CLEAR;
  Vec2 underlayOffset{0};
  float underlaySoftness = 0;

  bool operator==(const TextStyle&) const = default;
};

// Changes how one character is drawn and leaves the layout alone: the stuff of waves, pops and shines.
struct CharacterEffect {
  Vec2 offset{0};
  // About the character's centre.
  float scale = 1;
  Color tint = Color::WHITE;
  // For an inline sprite: how it is shaded, and another picture to show in its place.
  Material material;
  SpritePtr sprite;
};

// Keeps a text's inline pictures loaded for as long as the text may show them.
using TextPictures = std::map<std::string, SpritePtr, std::less<>>;

// `effects` goes by character index and may be shorter than the text.
void PaintText(Painter& painter, const TextLayout& layout, Color color, const TextStyle& style,
               std::span<const CharacterEffect> effects, TextPictures& pictures);

}  // namespace loramel
