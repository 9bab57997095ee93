/*
 * Turns textures into places on the graphics card, uploading on first use and remembering the
 * result by texture and level. Small pictures are packed into the atlas, while large ones,
 * distance fields and those that no longer fit get textures of their own. `BeginFrame` must come
 * before the frame's placements, since it may empty the atlas and since frame numbers start from
 * one there. `Reserve` can run ahead of `Place` to start slow work on the helper.
 */
#include "engine/render/gl/texture_cache.h"

#include <bit>
#include <chrono>

namespace loramel {
namespace {

constexpr Vec2Int ATLAS_SIZE{2048, 2048};
constexpr int MAX_ATLAS_BLOCK_AREA = 400 * 400;
constexpr int MAX_ATLAS_BLOCK_HEIGHT = 512;
constexpr int UNUSED_FRAMES_KEPT = 600;

void Upload(Vec2Int position, const Bitmap& bitmap) {
  glTexSubImage2D(GL_TEXTURE_2D, 0, position.x, position.y, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                  bitmap.bytes.data());
}

bool IsOpaque(const Bitmap& bitmap) {
  // Bitmaps with fewer channels, such as glyph sheets, never count as opaque.
  if (bitmap.channels != Bitmap::RGBA) return false;
  for (size_t alpha = Bitmap::RGBA - 1; alpha < bitmap.bytes.size(); alpha += Bitmap::RGBA) {
    if (bitmap.bytes[alpha] != UINT8_MAX) return false;
  }
  return true;
}

// Halving rounds up.
Vec2Int SizeAt(const Texture& texture, int level) { return (texture.Size() + (1 << level) - 1) >> level; }

bool IsPowerOfTwo(int length) { return std::has_single_bit(static_cast<unsigned>(length)); }

}  // namespace

TextureCache::TextureCache(GlHelper& helper)
    : _helper(helper),
      _white(Bitmap{.size = {1, 1}, .bytes = {255, 255, 255, 255}}),
      _atlasMaking(helper.Run([] { return MakeGlTexture(ATLAS_SIZE); })),
      _packer(ATLAS_SIZE) {
  // Rows are tightly packed, and the default alignment of four would misread a one-channel sheet
  // whose width is not a multiple of four.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void TextureCache::BeginFrame() {
  std::erase_if(_entries, [&](const auto& item) {
    const Entry& entry = item.second;
    // Atlas pictures have no `own` and do not expire by age, since their space comes back only
    // when the whole atlas is repacked.
    return !entry.source.IsAlive() || (entry.own.Id() && _frame - entry.lastFrame > UNUSED_FRAMES_KEPT);
  });
  // This must precede the increment, because repacking takes `lastFrame == _frame` to mean drawn
  // in the frame just ended.
  if (_atlasIsFull) RepackIfWorthwhile();
  ++_frame;
}

TextureCache::Placement TextureCache::Place(const Texture& texture, int level) {
  Entry& entry = _entries[{&texture, level}];
  if (texture.IsDistanceField()) {
    // A sheet can change between calls, so it is checked each time, while a picture is uploaded
    // once.
    UpdateDistanceField(entry, texture);
  } else if (!entry.placement.texture) {
    UploadPicture(entry, texture, level);
  }
  if (entry.lastFrame == 0) entry.source = texture.GetLifetime();
  entry.lastFrame = _frame;
  return entry.placement;
}

GLuint TextureCache::Reserve(const Texture& texture, int level) {
  if (texture.IsDistanceField()) return Place(texture, level).texture;
  const Vec2Int size = SizeAt(texture, level);
  const bool onAtlas = SuitsAtlas(size) && !_atlasIsFull;
  if (onAtlas && !IsAtlasMade()) return StandIn(ATLAS_SIZE, GL_RGBA8);
  if (!texture.IsDecoding()) return Place(texture, level).texture;
  if (onAtlas) return Atlas().Id();
  Entry& entry = _entries[{&texture, level}];
  // Repeated calls while the picture decodes must not queue a second texture.
  if (!entry.own.Id() && !entry.making.valid()) {
    entry.making = _helper.Run([size] { return MakeGlTexture(size); });
    entry.size = size;
  }
  return StandIn(size, GL_RGBA8);
}

bool TextureCache::IsAtlasMade() {
  // A wait of zero only polls. Once the future has been taken it is no longer valid, which marks
  // the atlas as made.
  if (_atlasMaking.valid() && _atlasMaking.wait_for(std::chrono::seconds(0)) == std::future_status::ready) Atlas();
  return !_atlasMaking.valid();
}

const GlTexture& TextureCache::Atlas() {
  if (_atlasMaking.valid()) _atlas = _atlasMaking.get();
  return _atlas;
}

GLuint TextureCache::StandIn(Vec2Int size, GLenum format) {
  // The least size with each side as much a power of two as the texture's.
  constexpr int NOT_A_POWER_OF_TWO = 3;
  const auto side = [](int length) { return IsPowerOfTwo(length) ? 1 : NOT_A_POWER_OF_TWO; };
  GlTexture& standIn = _standIns[{format, IsPowerOfTwo(size.x), IsPowerOfTwo(size.y)}];
  if (!standIn.Id()) standIn = MakeGlTexture({side(size.x), side(size.y)}, format);
  return standIn.Id();
}

bool TextureCache::SuitsAtlas(Vec2Int size) {
  // A picture of 800 by 200 just meets the area limit and fits, while 200 by 600 is too tall.
  return size.x * size.y <= MAX_ATLAS_BLOCK_AREA && size.y <= MAX_ATLAS_BLOCK_HEIGHT && size.x < ATLAS_SIZE.x / 2;
}

void TextureCache::UploadPicture(Entry& entry, const Texture& texture, int level) {
  const Bitmap& bitmap = texture.Pixels(level);
  const Vec2Int reserved = std::exchange(entry.size, bitmap.size);
  const bool opaque = IsOpaque(bitmap);
  // Halving rounds up, so the picture can end part of the way through the last texel.
  const Vec2 extent = Vec2(texture.Size()) / static_cast<float>(1 << level);
  if (SuitsAtlas(bitmap.size)) {
    // The two extra texels leave a border of one on each side, so that smooth sampling at the edge
    // does not pick up a neighbour.
    if (const auto corner = _packer.Add(bitmap.size + 2)) {
      glBindTexture(GL_TEXTURE_2D, Atlas().Id());
      // An empty `own` is what tells the other methods that the picture is on the atlas.
      entry.own = {};
      entry.making = {};
      Upload(*corner, bitmap.Extruded());
      _packedArea += bitmap.size.x * bitmap.size.y;
      // The origin skips the border. A picture 5 wide at level 1 has 3 texels but an extent of
      // 2.5, so its scale ends inside the third.
      entry.placement = {_atlas.Id(), Vec2(*corner + 1) / Vec2(ATLAS_SIZE), extent / Vec2(ATLAS_SIZE), opaque};
      texture.ReleasePixels();
      return;
    }
    // The picture falls through to a texture of its own, and the next `BeginFrame` considers
    // repacking.
    _atlasIsFull = true;
  }
  // A texture made ahead at the measured size serves unless the decoded picture turned out otherwise.
  if (entry.making.valid()) entry.own = entry.making.get();
  if (!entry.own.Id() || reserved != bitmap.size) entry.own = MakeGlTexture(bitmap.size);
  glBindTexture(GL_TEXTURE_2D, entry.own.Id());
  Upload({0, 0}, bitmap);
  entry.placement = {entry.own.Id(), Vec2(0), extent / Vec2(bitmap.size), opaque};
  texture.ReleasePixels();
}

void TextureCache::UpdateDistanceField(Entry& entry, const Texture& texture) {
  const Bitmap& sheet = texture.Pixels();
  // Starts as an empty range that the unseen changes widen. Rows 10 to 12 and 40 to 45 become one
  // upload of 10 to 45.
  Texture::Change stale{sheet.size.y, -1};
  for (const Texture::Change& change : texture.Changes().subspan(entry.changesSeen)) {
    stale = {std::min(stale.first, change.first), std::max(stale.last, change.last)};
  }
  entry.changesSeen = texture.Changes().size();
  if (entry.size != sheet.size) {
    entry.size = sheet.size;
    entry.own = MakeGlTexture(sheet.size, GL_R8);
    entry.placement = {entry.own.Id()};
    // The new texture holds nothing yet, so every row must be sent.
    stale = {0, sheet.size.y - 1};
  }
  // Glyphs are addressed by texel, which stays true when the sheet grows half-way through a frame.
  entry.placement.uvScale = 1.0f / Vec2(sheet.size);
  if (stale.first > stale.last) return;
  glBindTexture(GL_TEXTURE_2D, entry.own.Id());
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, stale.first, sheet.size.x, stale.last - stale.first + 1, GL_RED,
                  GL_UNSIGNED_BYTE, sheet.At(0, stale.first));
}

// Starting afresh helps only when much of the atlas holds pictures that are no longer on screen.
void TextureCache::RepackIfWorthwhile() {
  int areaOnScreen = 0;
  for (const auto& [key, entry] : _entries) {
    if (!entry.own.Id() && entry.lastFrame == _frame) areaOnScreen += entry.size.x * entry.size.y;
  }
  // With 1,000,000 texels packed, 400,000 on screen lead to a repack and 600,000 do not.
  if (areaOnScreen > _packedArea / 2) return;
  // Entries go by size, so small pictures that got their own texture while the atlas was full can
  // now move onto it.
  std::erase_if(_entries, [](const auto& item) { return SuitsAtlas(item.second.size); });
  _packer.Clear();
  _packedArea = 0;
  _atlasIsFull = false;
}

}  // namespace loramel
