#include "engine/render/texture.h"

#include <cstring>

namespace loramel {
namespace {

// Below this, keeping the finer levels is cheaper than decoding again when something grows on screen.
constexpr size_t KEPT_DETAIL_BYTES = 512 * 1024;

}  // namespace

Texture::Texture(Bitmap bitmap) : _size(bitmap.size) { _levels.push_back(std::move(bitmap)); }

std::shared_ptr<Texture> Texture::DistanceField(Vec2Int size, float spread) {
  auto texture = std::make_shared<Texture>(Bitmap::Blank(size, 1));
  texture->_spread = spread;
  return texture;
}

Vec2Int Texture::Size() const {
  if (_levels.empty()) Decode();
  return _size;
}

const Bitmap& Texture::Pixels(int level) const {
  if (_levels.empty() || (level < std::ssize(_levels) && _levels[level].bytes.empty())) Decode();
  while (std::ssize(_levels) <= level) _levels.push_back(_levels.back().Halved());
  if (_source && level > 0 && _levels.front().bytes.size() > KEPT_DETAIL_BYTES) _levels.front() = {};
  return _levels[level];
}

void Texture::Decode() const {
  _levels.clear();
  try {
    _levels.push_back(_source());
  } catch (const Error& error) {
    ReportRecovered("Texture", error.what());
    _levels.push_back(Bitmap::Blank({1, 1}));
  }
  _size = _levels.front().size;
}

void Texture::Write(Vec2Int position, Vec2Int size, std::span<const uint8_t> texels) {
  if (size.x <= 0 || size.y <= 0) return;
  const bool fits = position.x >= 0 && position.y >= 0 && position.x + size.x <= _size.x &&
                    position.y + size.y <= _size.y && std::ssize(texels) >= size.x * size.y;
  if (!IsDistanceField() || !fits) Fail("Texture: a block was written outside of a distance field.");
  for (int y = 0; y < size.y; ++y) {
    std::memcpy(_levels.front().At(position.x, position.y + y), &texels[y * size.x], size.x);
  }
  _changes.push_back({position.y, position.y + size.y - 1});
}

void Texture::Grow(Vec2Int size) {
  const Bitmap old = std::exchange(_levels.front(), Bitmap::Blank(size, 1));
  _size = size;
  Write({0, 0}, old.size, old.bytes);
}

}  // namespace loramel
