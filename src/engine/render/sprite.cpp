#include "engine/render/sprite.h"

#include "engine/render/sprite_library.h"
#include "engine/render/texture.h"

namespace loramel {

SpritePtr LoadSprite(std::string_view name) {
  SpritePtr sprite = TryLoadSprite(name);
  if (!sprite) Fail("There is no sprite \"{}\".", name);
  return sprite;
}

SpritePtr TryLoadSprite(std::string_view name) { return SpriteLibrary::Get().Find(name); }

SpritePtr DecodeSprite(std::string encoded, std::string name) {
  try {
    // Decoded at once to prove it sound; that bitmap then serves the first draw.
    auto first = std::make_shared<Bitmap>(Bitmap::Decode(encoded));
    const Vec2 size = first->size;
    auto texture = std::make_shared<Texture>([first, encoded = std::move(encoded)] {
      return first->bytes.empty() ? Bitmap::Decode(encoded) : std::exchange(*first, {});
    });
    return std::make_shared<Sprite>(Sprite{.name = std::move(name), .size = size, .texture = std::move(texture)});
  } catch (const Error& error) {
    ReportRecovered(fmt::format("Picture \"{}\"", name), error.what());
    return nullptr;
  }
}

}  // namespace loramel
