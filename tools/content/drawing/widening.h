#pragma once

#include <yaml-cpp/yaml.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "payloads/scenery.h"

namespace loramel {

// Lays a scenery composed for the canvas's width out again for a wider window. The ground, the sky and whatever spans
// the picture stretch to the new width; the landmarks keep their size and spread apart about the middle, so that a wide
// window sees them whole and in proportion rather than a portrait picture cropped to cover it. Scattered flowers and
// rows that run from edge to edge carry on across the width. The game's compositions are SCENERY_COMPOSITIONS.
// In the recipe of every wide picture, so that a change to how scenery widens draws them again.
constexpr std::string_view WIDENING_RECIPE = "widening 16";

class Widening {
 public:
  // `width` is the wider picture's, `spread` how much farther apart the landmarks stand, and `growth` how much larger
  // than drawn the game may show it before the next composition takes over.
  Widening(float width, float spread, float growth = 1);
  explicit Widening(const SceneryComposition& composition);

  float Width() const { return _width; }
  // Where a landmark that stood at `x` in the canvas-wide picture stands now.
  float Landmark(float x) const;
  // Where a piece that floats in the sky at `y`, a cloud or a balloon, stands now: as much lower as the game grows
  // this composition about its lawn, so that grown to the full it stands where the portrait picture has it, below
  // the menu's top bar.
  float Floating(float y) const;
  // Where a floating piece that reaches `reach` either way from `x` stands across this picture: as a landmark does,
  // unless growing the picture would carry it behind the home page's button columns. Then it stands nearer the
  // middle, or beyond them where the picture has room, whichever is nearer.
  float FloatingAcross(float x, float reach) const;
  // How far the figures of a shape reach from its own 0,0 to either side; a shape that it uses is not looked into.
  static float Reach(const YAML::Node& items);
  // Whether an item floats: `floats: true`, or `floats: 110`, which says how far it reaches to either side at its own
  // size where its measure would take in a faint halo.
  static bool Floats(const YAML::Node& item);
  // How far a floating item reaches to either side, `shape` being what it draws.
  static float FloatingReach(const YAML::Node& item, const YAML::Node& shape);

  // Whether the item draws a shape of the picture's own coordinates mirrored, as "at: 1320 0 -1" does; its shape
  // is widened too.
  bool MirrorsPicture(const YAML::Node& item) const;
  // The copies of an item that the picture's own coordinates place.
  // `reach` is how far the piece reaches to either side at its own size, as Reach gives it.
  std::vector<Affine> Place(const YAML::Node& item, std::vector<Affine> copies, float reach = 0) const;
  // A figure in the picture's own coordinates, stretched when it spans the picture and moved as a landmark when not.
  std::string Figure(const YAML::Node& item, const std::string& svg) const;
  // The transform that a clip outline in the picture's own coordinates takes.
  std::string ClipTransform(std::string_view path) const;
  // Whether this is the portrait picture, which draws everything but its landmarks as it stands.
  bool AsDrawn() const { return _width == SCENERY_WIDTH && _spread == 1; }

  // Where a landmark, `landmark: true`, stands: the copies of a group whose figures reach `drawn` in the picture's own
  // coordinates, moved along its horizon to the nearest place where it keeps clear of home's buttons at every window
  // that this picture is shown in, of the landmarks placed before it and of the picture's sides. Where there is no such
  // place it stands smaller, on the same foot; and where even half its size has none, it goes.
  std::vector<Affine> PlaceLandmark(std::vector<Affine> copies, const Rect& drawn) const;
  // The windows, in canvas units, that the game shows this picture in, from 9:21 to 21:9.
  const std::vector<Vec2>& Windows() const { return _windows; }
  // The home page's buttons in a window of this picture, with every event on, in the picture's own coordinates: the
  // two columns and the top bar's.
  std::vector<Rect> Buttons(Vec2 window) const;

 private:
  std::string Fit(const Rect& extent) const;
  // Keeps a copy hung from the picture's side there, shrunk to keep clear of the button columns; false where the
  // picture has too little room for it.
  bool HangFromSide(Affine& copy, float reach) const;
  // Whether a piece whose middle stands `side` from the picture's middle, reaching `reach` either way, keeps clear of
  // the home page's button columns at every width that the game grows this picture to.
  bool ClearOfColumns(float side, float reach) const;
  std::vector<Affine> Tiled(const std::vector<Affine>& copies, float period) const;

  float _width;
  float _spread;
  float _growth;
  std::vector<Vec2> _windows;
  mutable std::vector<Rect> _landmarks;
};

// The home page's buttons, with every event on, in a window of this many canvas units with y up from its middle: the
// left column's three, the right column's four and the top bar's.
std::vector<Rect> HomeButtons(Vec2 window);
// How far a figure reaches in its own coordinates; a shape that it uses is not looked into.
std::optional<Rect> FigureExtent(const YAML::Node& item);

// The rectangle that an SVG path's points and control points reach.
Rect PathExtent(std::string_view path);

}  // namespace loramel
