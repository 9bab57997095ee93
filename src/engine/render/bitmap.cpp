#include "engine/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "engine/base/error.h"
#include "engine/render/picture_header.h"

namespace loramel {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr size_t PNG_SIGNATURE_SIZE = 8;
// A chunk's length, type and check.
constexpr size_t PNG_CHUNK_FRAME_SIZE = 12;
constexpr size_t PNG_CHUNK_TYPE_OFFSET = 4;
constexpr std::string_view PNG_LAST_CHUNK = "IEND";

uint32_t ReadLength(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (const char byte : bytes.substr(at, sizeof value)) value = value << 8 | static_cast<uint8_t>(byte);
  return value;
}

// The PNG decoder does not notice when the bytes run out: it is handed the last ones again, and a chunk that claims
// more than is there can keep it reading them for ever. So every chunk up to the last must be whole.
bool HasWholeChunks(std::string_view png) {
  for (size_t at = PNG_SIGNATURE_SIZE; at + PNG_CHUNK_FRAME_SIZE <= png.size();) {
    const size_t end = at + PNG_CHUNK_FRAME_SIZE + ReadLength(png, at);
    if (end > png.size()) return false;
    if (png.substr(at + PNG_CHUNK_TYPE_OFFSET, PNG_LAST_CHUNK.size()) == PNG_LAST_CHUNK) return true;
    at = end;
  }
  return false;
}

Surface DecodeSurface(std::string_view encoded) {
  const bool isPng = PictureHeader::Read(encoded).format == PictureHeader::Format::PNG;
  if (isPng && !HasWholeChunks(encoded)) Fail("The picture ends before its last chunk.");
  const auto load = isPng ? IMG_LoadPNG_RW : IMG_LoadJPG_RW;
  const Stream stream(SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())), SDL_RWclose);
  return {load(stream.get()), SDL_FreeSurface};
}

void Premultiply(std::vector<uint8_t>& bytes) {
  for (uint8_t *to = bytes.data(), *end = to + bytes.size(); to < end; to += Bitmap::RGBA) {
    const int alpha = to[3];
    if (alpha == 255) continue;
    for (int c = 0; c < 3; ++c) to[c] = (to[c] * alpha + 127) / 255;
  }
}

// Averages four RGBA pixels, two channels at a time.
uint32_t Average(const uint8_t* a, const uint8_t* b, const uint8_t* c, const uint8_t* d) {
  constexpr uint32_t PAIR = 0x00FF00FF;
  uint32_t even = 0x00020002;
  uint32_t odd = 0x00020002;
  const auto add = [&](const uint8_t* bytes) {
    uint32_t pixel;
    std::memcpy(&pixel, bytes, sizeof pixel);
    even += pixel & PAIR;
    odd += pixel >> 8 & PAIR;
  };
  add(a), add(b), add(c), add(d);
  return (even >> 2 & PAIR) | (odd >> 2 & PAIR) << 8;
}

size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
  return count;
}

}  // namespace

Bitmap Bitmap::Blank(Vec2Int size, int channels) {
  return {size, channels, std::vector<uint8_t>(static_cast<size_t>(size.x) * size.y * channels)};
}

Bitmap Bitmap::Decode(std::string_view encoded) {
  Surface surface = DecodeSurface(encoded);
  if (!surface) Fail("The picture is damaged: {}", IMG_GetError());
  if (surface->format->palette) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  Bitmap bitmap = surface ? Blank({surface->w, surface->h}) : Bitmap();
  if (!surface || SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                                    SDL_PIXELFORMAT_RGBA32, bitmap.bytes.data(), surface->w * RGBA) != 0) {
    Fail("The picture cannot be converted: {}", SDL_GetError());
  }
  if (surface->format->Amask) Premultiply(bitmap.bytes);
  return bitmap;
}

Color Bitmap::ColorAt(int x, int y) const {
  const uint8_t* pixel = At(x, y);
  return channels == RGBA ? Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3])
                          : Color::FromBytes(*pixel, *pixel, *pixel, *pixel);
}

Bitmap Bitmap::Halved() const {
  Bitmap half = Blank((size + 1) / 2);
  for (int y = 0; y < half.size.y; ++y) {
    const uint8_t* upper = At(0, 2 * y);
    const uint8_t* lower = At(0, std::min(2 * y + 1, size.y - 1));
    uint8_t* row = half.At(0, y);
    for (int x = 0; x < half.size.x; ++x) {
      const int left = 2 * x * RGBA;
      const int right = std::min(2 * x + 1, size.x - 1) * RGBA;
      const uint32_t pixel = Average(upper + left, upper + right, lower + left, lower + right);
      std::memcpy(row + x * RGBA, &pixel, RGBA);
    }
  }
  return half;
}

Bitmap Bitmap::Extruded() const {
  Bitmap extruded = Blank(size + 2, channels);
  for (int y = 0; y < extruded.size.y; ++y) {
    const int row = std::clamp(y - 1, 0, size.y - 1);
    std::memcpy(extruded.At(0, y), At(0, row), channels);
    std::memcpy(extruded.At(1, y), At(0, row), static_cast<size_t>(size.x) * channels);
    std::memcpy(extruded.At(size.x + 1, y), At(size.x - 1, row), channels);
  }
  return extruded;
}

std::vector<uint8_t> Bitmap::StraightBytes() const {
  std::vector<uint8_t> straight = bytes;
  for (size_t i = 0; i < straight.size(); i += RGBA) {
    const int alpha = straight[i + 3];
    if (alpha == 0 || alpha == 255) continue;
    for (int c = 0; c < 3; ++c) straight[i + c] = std::min(255, straight[i + c] * 255 / alpha);
  }
  return straight;
}

std::string Bitmap::EncodePng() const {
  std::vector<uint8_t> straight = StraightBytes();
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), size.x, size.y, 32, size.x * RGBA, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  std::string encoded;
  SDL_RWops stream{.write = AppendToString};
  stream.hidden.unknown.data1 = &encoded;
  if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) Fail("No PNG could be made: {}", IMG_GetError());
  return encoded;
}

}  // namespace loramel
