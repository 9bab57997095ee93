/*
 * Looks sprites up by name in the SpriteLibrary, or builds one from encoded bytes, whose header is
 * read at once and whose pixels wait until the texture needs them.
 */
#include "engine/render/sprite.h"

#include "engine/render/picture_header.h"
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
    // Must come before the bytes are moved into the texture's source. A bad header throws here and
    // so ends in null.
    const Vec2 size = PictureHeader::Read(encoded).size;
    // Decoded once it is shown, since a bundle brings pictures that may never be.
    auto texture = std::make_shared<Texture>([encoded = std::move(encoded)] { return Bitmap::Decode(encoded); });
    return std::make_shared<Sprite>(Sprite{.name = std::move(name), .size = size, .texture = std::move(texture)});
  } catch (const Error& error) {
    ReportRecovered(fmt::format("Picture \"{}\"", name), error.what());
    return nullptr;
  }
}

}  // namespace loramel
