#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace loramel {

class Texture;

// A picture and its measures in canvas units. Its pixels are freed when the last pointer to it goes.
struct Sprite {
  std::string name;
  Vec2 size{0};
  // The borders that keep their size when the picture is stretched; all zero for a plain picture.
  Insets slice;
  std::shared_ptr<const Texture> texture;

  bool IsSliced() const { return slice != Insets(); }
};

using SpritePtr = std::shared_ptr<const Sprite>;

// A picture of the game's art ("ui/coin") or a colour emoji ("emoji:🦊"). Throws, naming it, when there is none.
SpritePtr LoadSprite(std::string_view name);
SpritePtr TryLoadSprite(std::string_view name);

// A PNG or JPEG from outside, one canvas unit to the pixel. Bytes that are not a picture are reported and give null.
// Damage beyond the header comes to light when the sprite is first drawn: it is reported then, and the sprite is blank.
SpritePtr DecodeSprite(std::string encoded, std::string name = {});

}  // namespace loramel
