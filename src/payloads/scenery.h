#pragma once

#include <array>
#include <memory>
#include <string_view>

namespace loramel {

struct Sprite;

// The width that a section's scenery is composed for, that of the canvas.
inline constexpr float SCENERY_WIDTH = 1320;
// Where the lawn begins, from the picture's top. The scenery's node has its pivot there, and the game grows a picture
// about it to cover the window, so the sky's floating pieces are placed from it.
inline constexpr float SCENERY_LAWN = 1761;

// One layout of a section's scenery. Each is drawn from the same shapes: the sky and the ground stretch to `width`,
// and the landmarks keep their size and stand `spread` times as far from the middle as in the portrait picture. So a
// window from `spread` times the canvas's width across sees every landmark of it whole.
struct SceneryComposition {
  // The bundle's file, without its extension.
  std::string_view file;
  float spread;
  float width;

  float FitsFrom() const { return spread * SCENERY_WIDTH; }
};

// Narrowest first. Each but the widest is as wide as its landmarks reach, so that it grows with a widening window and
// they keep standing from side to side; the next one takes over where its landmarks stand just as far apart, so that
// only their size changes.
inline constexpr std::array SCENERY_COMPOSITIONS{
    SceneryComposition{"background", 1, SCENERY_WIDTH},
    SceneryComposition{"backgroundSquare", 1.5f, 1980},
    SceneryComposition{"backgroundLandscape", 2.2f, 2904},
    // Wider than its landmarks need, so that a window of 1400 by 400 still sees the sun.
    SceneryComposition{"backgroundWide", 3, 5940},
};

// A scenery in each composition, in that order. Any but the portrait picture may be missing, as in a small bundle.
using SceneryPictures = std::array<std::shared_ptr<const Sprite>, SCENERY_COMPOSITIONS.size()>;

}  // namespace loramel
