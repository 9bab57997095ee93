#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/render/bitmap.h"

namespace loramel {

// The pictures of a colour emoji font.
class EmojiFont {
 public:
  // Throws when the file is not such a font.
  explicit EmojiFont(const std::filesystem::path& file);
  ~EmojiFont();

  // `emoji` may be a sequence that the font joins into one picture, such as a flag.
  std::optional<uint32_t> FindGlyph(std::string_view emoji) const;
  // Every picture is a square with this many pixels to a side.
  int Side() const;
  Bitmap Render(uint32_t glyph) const;

 private:
  struct Handles;
  std::unique_ptr<Handles> _handles;
};

}  // namespace loramel
