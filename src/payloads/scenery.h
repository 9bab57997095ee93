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

// Narrowest first. Each but the two widest is as wide as its landmarks reach, so that it grows with a widening window
// and they keep standing from side to side; the next one takes over where its landmarks stand just as far apart, so
// that only their size changes. The game grows a picture about its lawn, which lifts its sky, so the portrait picture
// gives way early, before its balloons rise under the menu's top bar.
inline constexpr std::array SCENERY_COMPOSITIONS{
    SceneryComposition{"background", 1, SCENERY_WIDTH},
    SceneryComposition{"backgroundTall", 1.1f, 1452},
    SceneryComposition{"backgroundSquare", 1.5f, 1980},
    SceneryComposition{"backgroundLandscape", 2.2f, 2904},
    // Wider than its landmarks need, so that a window of 16:9 sees the same picture up to about 5:2.
    SceneryComposition{"backgroundWide", 3, 5940},
    // For windows past 5:2, such as 1400 by 400, with room for the sun.
    SceneryComposition{"backgroundPanorama", 4.5f, 8910},
};

// The widest window, in canvas units, whose sky is composed not to rise under the menu's top bar: seven times as wide
// as the canvas is tall at the least, as 2800 by 400 is. Only a window wider still sees the panorama's balloons rise.
inline constexpr float SCENERY_WIDEST_WINDOW = 7 * 2347;

// Where the home page's button columns stand: from under the top bar nearly down to the horizon, each 220 wide and 134
// in from the window's side, up to 3:4, beyond which the page keeps its width. The sky's floating pieces keep clear of
// them at every width that the game grows a picture to.
inline constexpr float SCENERY_COLUMN_WIDTH = 220;
inline constexpr float SCENERY_COLUMN_INSET = 134;
inline constexpr float SCENERY_WIDEST_PAGE = 1760;

// How far from the middle a column's middle stands in a window this many canvas units wide.
constexpr float SceneryColumnMiddle(float windowWidth) {
  return (windowWidth < SCENERY_WIDEST_PAGE ? windowWidth : SCENERY_WIDEST_PAGE) * 0.5f - SCENERY_COLUMN_INSET;
}

// A scenery in each composition, in that order. Any but the portrait picture may be missing, as in a small bundle.
using SceneryPictures = std::array<std::shared_ptr<const Sprite>, SCENERY_COMPOSITIONS.size()>;

}  // namespace loramel
