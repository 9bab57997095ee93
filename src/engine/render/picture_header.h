#pragma once

#include <string_view>

#include "engine/base/math.h"

namespace loramel {

// What the first bytes of an encoded picture tell, without the cost of decoding it.
struct PictureHeader {
  enum class Format { PNG, JPEG };

  Format format;
  Vec2Int size;

  // Throws when the bytes are neither format, end too soon or announce an absurd size.
  static PictureHeader Read(std::string_view encoded);
};

}  // namespace loramel
