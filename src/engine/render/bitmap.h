#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace loramel {

// Pixels in memory, top row first: RGBA with premultiplied alpha, or a single channel.
struct Bitmap {
  static constexpr int RGBA = 4;

  Vec2Int size{0};
  int channels = RGBA;
  std::vector<uint8_t> bytes;

  // All zero, which is transparent.
  static Bitmap Blank(Vec2Int size, int channels = RGBA);
  // Reads a PNG or a JPEG. Throws when the bytes are neither, are damaged or hold an absurdly large picture.
  static Bitmap Decode(std::string_view encoded);

  uint8_t* At(int x, int y) { return &bytes[(static_cast<size_t>(y) * size.x + x) * channels]; }
  const uint8_t* At(int x, int y) const { return &bytes[(static_cast<size_t>(y) * size.x + x) * channels]; }
  Color ColorAt(int x, int y) const;

  // Half as wide and high, rounded up.
  Bitmap Halved() const;
  // With the outermost pixels repeated once on every side.
  Bitmap Extruded() const;
  // RGBA with the alpha no longer multiplied in, as other programs expect it.
  std::vector<uint8_t> StraightBytes() const;
  std::string EncodePng() const;
};

}  // namespace loramel
