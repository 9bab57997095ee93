/*
 * Turns names into shared sprites. Find first looks for a living sprite under the name, and
 * otherwise makes one, from the emoji font or from the picture index, both of which are loaded on
 * first need. Making a sprite does not decode it here: its texture gets a source to call for the
 * pixels. _inUse holds weak pointers and so keeps nothing alive, while _kept owns the small and
 * the preloaded sprites.
 */
#include "engine/render/sprite_library.h"

#include <fstream>

#include "engine/base/json.h"
#include "engine/render/emoji_font.h"
#include "engine/render/picture_header.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"

namespace loramel {
namespace {

// Pictures up to this size come back in popup after popup, and stay decoded. Scenery does not.
constexpr float MAX_KEPT_AREA = 800 * 800;

constexpr std::string_view EMOJI_PREFIX = "emoji:";
constexpr std::string_view EMOJI_FONT = "fonts/NotoColorEmoji.ttf";
// Room for the header of any picture that the build makes; the size comes first, before the pixels.
constexpr std::streamsize HEADER_BYTES = 4096;

std::optional<Vec2Int> MeasureFile(const std::filesystem::path& file) {
  std::string start(HEADER_BYTES, '\0');
  std::ifstream stream(file, std::ios::binary);
  stream.read(start.data(), HEADER_BYTES);
  // The read fails on a file shorter than the buffer, but gcount still tells how much arrived. A
  // file that cannot be opened leaves an empty string, which PictureHeader rejects.
  start.resize(static_cast<size_t>(stream.gcount()));
  try {
    return PictureHeader::Read(start).size;
  } catch (const Error&) {
    return std::nullopt;
  }
}

}  // namespace

SpritePtr SpriteLibrary::Find(std::string_view name) { return Find(name, false); }

SpritePtr SpriteLibrary::Find(std::string_view name, bool isAhead) {
  if (const auto known = _inUse.find(name); known != _inUse.end()) {
    // The lock fails once the last user has let go; the sprite is then made afresh and its entry
    // overwritten below.
    if (SpritePtr sprite = known->second.lock()) return sprite;
  }
  SpritePtr sprite = name.starts_with(EMOJI_PREFIX) ? MakeEmoji(name) : MakePicture(name, isAhead);
  if (!sprite) return nullptr;
  _inUse[std::string(name)] = sprite;
  // At 800 by 800 a sprite is just kept; one of 1000 by 800 stays only if it is preloaded.
  if (sprite->size.x * sprite->size.y <= MAX_KEPT_AREA) _kept.push_back(sprite);
  return sprite;
}

void SpriteLibrary::Preload(std::string_view prefix) {
  if (!_index) _index = ReadIndex();
  for (const auto& [name, entry] : *_index) {
    if (!name.starts_with(prefix)) continue;
    // A sprite already in use comes back as it is; the flag counts only for one that has to be
    // made.
    const SpritePtr sprite = Find(name, true);
    // Find keeps small sprites itself, so the search prevents a second entry.
    if (sprite && std::ranges::find(_kept, sprite) == _kept.end()) _kept.push_back(sprite);
  }
}

SpriteLibrary::Index SpriteLibrary::ReadIndex() {
  Index index;
  // Without an index the library knows no pictures, but emoji still work.
  const Json entries = Json::parse(Resources::Get().TryRead("pictures/index.json").value_or("{}"));
  for (const auto& [name, entry] : entries.items()) {
    const auto slice = entry.value("slice", std::array<float, 4>{});
    // When "file" is absent, the name "ui/coin" leads to pictures/ui/coin.png.
    index[name] = {.sprite = {.name = name,
                              .size = {entry.at("width").get<float>(), entry.at("height").get<float>()},
                              .slice = {slice[0], slice[1], slice[2], slice[3]}},
                   .file = entry.value("file", name + ".png")};
  }
  return index;
}

SpritePtr SpriteLibrary::MakePicture(std::string_view name, bool isAhead) {
  if (!_index) _index = ReadIndex();
  const auto entry = _index->find(name);
  if (entry == _index->end()) return nullptr;
  auto sprite = std::make_shared<Sprite>(entry->second.sprite);
  const std::string path = "pictures/" + entry->second.file;
  auto texture = std::make_shared<Texture>([path] { return Bitmap::Decode(Resources::Get().Read(path)); });
  texture->MeasureBy([path] { return MeasureFile(Resources::Get().PathOf(path)); });
  texture->Prefetch(isAhead);
  sprite->texture = std::move(texture);
  return sprite;
}

SpritePtr SpriteLibrary::MakeEmoji(std::string_view name) {
  if (!_emojiFont) _emojiFont = std::make_shared<EmojiFont>(Resources::Get().PathOf(EMOJI_FONT));
  const std::optional<uint32_t> glyph = _emojiFont->FindGlyph(name.substr(EMOJI_PREFIX.size()));
  if (!glyph) return nullptr;
  // The source shares ownership of the font, so a sprite can still render after the library is
  // gone. THIS_THREAD keeps Prefetch from handing the font to the decode thread.
  return std::make_shared<Sprite>(
      Sprite{.name = std::string(name),
             .size = Vec2(_emojiFont->Side()),
             .texture = std::make_shared<Texture>([font = _emojiFont, glyph] { return font->Render(*glyph); },
                                                  Texture::Decoder::THIS_THREAD)});
}

}  // namespace loramel
