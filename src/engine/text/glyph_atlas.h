#pragma once

#include <map>
#include <memory>

#include "engine/text/font.h"

namespace loramel {

class Texture;

// The one sheet that holds the distance fields of all fonts, so that neighbouring texts are drawn in one batch.
// A glyph is added when it is first asked for and serves every size.
class GlyphAtlas {
 public:
  static constexpr float PIXELS_PER_EM = 72;
  static constexpr int SPREAD = 16;
  // How far from a glyph its field reaches, in ems. No outline can be wider.
  static constexpr float REACH = SPREAD / PIXELS_PER_EM;

  struct Entry {
    // Counted from the sheet's top left corner.
    Rect texels;
    // Where those texels go, in ems from the glyph's origin.
    Rect quad;
  };

  GlyphAtlas();

  const Entry& Get(const Font& font, GlyphId glyph);
  const Texture& Sheet() const { return *_sheet; }

 private:
  Entry Add(const Font& font, GlyphId glyph);
  Vec2Int Reserve(Vec2Int size);

  std::shared_ptr<Texture> _sheet;
  std::map<std::pair<const Font*, GlyphId>, Entry> _entries;
  // The sheet fills row by row.
  Vec2Int _cursor{0};
  int _rowHeight = 0;
};

}  // namespace loramel
