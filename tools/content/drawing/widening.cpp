#include "content/drawing/widening.h"

#include <cctype>

#include "content/drawing/words.h"
#include "engine/base/error.h"

namespace loramel {
namespace {

constexpr float CANVAS_WIDTH = 1320;
// A row or a scatter this wide is ground, not a landmark: a hedge along the horizon, the flowers of a field.
constexpr float GROUND_SHARE = 0.8f;
// The horizon lies near 1550: a piece wholly below this is part of the ground, not a landmark standing on it.
constexpr float GROUND_TOP = 1500;
// A bough hung from the side that would have to shrink more than this to keep clear of the button columns is left out.
constexpr float MIN_SIDE_SHRINK = 0.5f;
// How far a floating piece keeps from a column's sides, where a button's badge or label may reach.
constexpr float COLUMN_CLEARANCE = 24;
constexpr float SHRINK_STEP = 0.05f;
// How finely the widths that a picture is grown through, and the places that a floating piece may take, are tried.
constexpr int GROWTH_STEPS = 32;
constexpr float PLACE_STEP = 4;
// The canvas's height, which a window as wide as 9:16 or wider shows whole, and a window of 9:21.
constexpr float CANVAS_HEIGHT = 2347;
constexpr float NARROWEST_SHAPE = 9.0f / 21;
// The game grows a picture about its lawn, which stands this far below the window's middle.
constexpr float LAWN_BELOW_MIDDLE = 327;
// How far a landmark keeps from a button, in the window's units, for the shadow and the badges.
constexpr float LANDMARK_CLEARANCE = 12;
// The smallest that a landmark stands rather than go.
constexpr float SMALLEST_LANDMARK = 0.5f;

// The home page's column buttons: the first one's middle below the column's top, one from the next, how far the label
// reaches under a button and the rank's tag over it.
constexpr float COLUMN_TOP_BELOW_WINDOW = 270;
constexpr float FIRST_BUTTON = 102;
constexpr float BUTTON_STEP = 276;
constexpr float BUTTON_BELOW = 120;
constexpr float BUTTON_ABOVE = 123;
constexpr int LEFT_BUTTONS = 3;
constexpr int RIGHT_BUTTONS = 4;
// The top bar's buttons reach this far down from the window's top.
constexpr float TOP_BAR = 210;

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// A composition is shown from the width that it fits, and grown to the window's width until the next one fits; the
// widest up to the widest window that its sky is composed for.
float LargestGrowth(const SceneryComposition& composition) {
  const auto shown = std::ranges::find(SCENERY_COMPOSITIONS, composition.file, &SceneryComposition::file);
  if (shown == SCENERY_COMPOSITIONS.begin() || shown == SCENERY_COMPOSITIONS.end()) return 1;
  const auto next = std::next(shown);
  const float until = next == SCENERY_COMPOSITIONS.end() ? SCENERY_WIDEST_WINDOW : next->FitsFrom();
  return std::max(1.0f, until / shown->width);
}

std::string Matrix(float xScale, float xShift) {
  return fmt::format(R"svg(transform="matrix({:.4f} 0 0 1 {:.1f} 0)")svg", xScale, xShift);
}

// How many numbers each step of a path takes.
int StepLength(char command) {
  switch (std::toupper(static_cast<unsigned char>(command))) {
    case 'M':
    case 'L':
    case 'T': return 2;
    case 'H':
    case 'V': return 1;
    case 'C': return 6;
    case 'S':
    case 'Q': return 4;
    case 'A': return 7;
    default: return 0;
  }
}

}  // namespace

std::optional<Rect> FigureExtent(const YAML::Node& item) {
  if (item["hill"]) return Rect{{0, 0}, {CANVAS_WIDTH, 0}};
  if (item["path"]) return PathExtent(item["path"].Scalar());
  if (item["box"]) {
    const std::vector<float> n = ReadNumbers(item["box"].Scalar(), 4, {0});
    return Rect{{n[0], n[1]}, {n[0] + n[2], n[1] + n[3]}};
  }
  if (item["oval"]) {
    const std::vector<float> n = ReadNumbers(item["oval"].Scalar(), 3, {0});
    const Vec2 radius(n[2], n[3] > 0 ? n[3] : n[2]);
    return Rect{Vec2(n[0], n[1]) - radius, Vec2(n[0], n[1]) + radius};
  }
  return std::nullopt;
}

std::vector<Rect> HomeButtons(Vec2 window) {
  std::vector<Rect> buttons;
  const float top = window.y * 0.5f - COLUMN_TOP_BELOW_WINDOW;
  const float column = SceneryColumnMiddle(window.x);
  for (const auto& [side, count] : {std::pair(-1.0f, LEFT_BUTTONS), std::pair(1.0f, RIGHT_BUTTONS)}) {
    for (int k = 0; k < count; ++k) {
      const float middle = top - FIRST_BUTTON - BUTTON_STEP * static_cast<float>(k);
      buttons.push_back({{side * column - SCENERY_COLUMN_WIDTH * 0.5f, middle - BUTTON_BELOW},
                         {side * column + SCENERY_COLUMN_WIDTH * 0.5f, middle + BUTTON_ABOVE}});
    }
  }
  // The profile at the left, the shop and the settings at the right of the page.
  const float page = std::min(window.x, SCENERY_WIDEST_PAGE) * 0.5f;
  const float bar = window.y * 0.5f - TOP_BAR;
  buttons.push_back({{-page + 40, bar}, {-page + 212, window.y * 0.5f}});
  buttons.push_back({{page - 620, bar}, {page - 38, window.y * 0.5f}});
  return buttons;
}

Rect PathExtent(std::string_view path) {
  Rect extent{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  Vec2 point(0), start(0);
  char command = 0;
  std::vector<float> step;
  const auto finish = [&] {
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
    const bool relative = command != upper;
    const Vec2 from = relative ? point : Vec2(0);
    const auto reach = [&](Vec2 p) {
      extent.min = glm::min(extent.min, p);
      extent.max = glm::max(extent.max, p);
    };
    if (upper == 'H') {
      point.x = from.x + step[0];
    } else if (upper == 'V') {
      point.y = from.y + step[0];
    } else {
      for (size_t i = upper == 'A' ? 5 : 0; i + 1 < step.size(); i += 2) reach(from + Vec2(step[i], step[i + 1]));
      point = from + Vec2(step[step.size() - 2], step.back());
    }
    reach(point);
    if (upper == 'M') {
      start = point;
      command = relative ? 'l' : 'L';
    }
    step.clear();
  };

  for (size_t i = 0; i < path.size();) {
    const char c = path[i];
    if (std::isalpha(static_cast<unsigned char>(c))) {
      if (!step.empty()) Fail("the path \"{}\" has a step left unfinished", path);
      command = c;
      ++i;
      if (std::toupper(static_cast<unsigned char>(c)) == 'Z') point = start;
    } else if (std::isspace(static_cast<unsigned char>(c)) || c == ',') {
      ++i;
    } else {
      size_t end = i + 1;
      while (end < path.size() && (std::isdigit(static_cast<unsigned char>(path[end])) || path[end] == '.')) ++end;
      if (StepLength(command) == 0) Fail("the path \"{}\" has a number outside any step", path);
      step.push_back(ReadNumbers(path.substr(i, end - i), 1)[0]);
      if (std::ssize(step) == StepLength(command)) finish();
      i = end;
    }
  }
  return extent.min.x > extent.max.x ? Rect() : extent;
}

Widening::Widening(float width, float spread, float growth) : _width(width), _spread(spread), _growth(growth) {
  for (int step = 0; step <= GROWTH_STEPS; ++step) {
    _windows.emplace_back(width * (1 + (growth - 1) * static_cast<float>(step) / GROWTH_STEPS), CANVAS_HEIGHT);
  }
}

Widening::Widening(const SceneryComposition& composition)
    : Widening(composition.width, composition.spread, LargestGrowth(composition)) {
  // The portrait picture is shown from 9:21, as wide as the canvas, to where the next one fits.
  if (composition.file != SCENERY_COMPOSITIONS.front().file) return;
  _windows.clear();
  const float narrowest = CANVAS_WIDTH / NARROWEST_SHAPE;
  const float widest = SCENERY_COMPOSITIONS[1].FitsFrom();
  for (int step = 0; step <= GROWTH_STEPS; ++step) {
    const float part = static_cast<float>(step) / GROWTH_STEPS;
    _windows.emplace_back(CANVAS_WIDTH, narrowest + (CANVAS_HEIGHT - narrowest) * part);
    _windows.emplace_back(CANVAS_WIDTH + (widest - CANVAS_WIDTH) * part, CANVAS_HEIGHT);
  }
}

std::vector<Rect> Widening::Buttons(Vec2 window) const {
  const float grown = std::max({1.0f, window.x / _width, (window.y * 0.5f + LAWN_BELOW_MIDDLE) / SCENERY_LAWN});
  std::vector<Rect> buttons = HomeButtons(window);
  for (Rect& button : buttons) {
    const Rect wider{button.min - Vec2(LANDMARK_CLEARANCE), button.max + Vec2(LANDMARK_CLEARANCE)};
    button = {{_width * 0.5f + wider.min.x / grown, SCENERY_LAWN - (wider.max.y + LAWN_BELOW_MIDDLE) / grown},
              {_width * 0.5f + wider.max.x / grown, SCENERY_LAWN - (wider.min.y + LAWN_BELOW_MIDDLE) / grown}};
  }
  return buttons;
}

std::vector<Affine> Widening::PlaceLandmark(std::vector<Affine> copies, const Rect& drawn) const {
  const float middle = drawn.Center().x;
  const float wanted = Landmark(middle);
  const float width = drawn.max.x - drawn.min.x;
  const float height = drawn.max.y - drawn.min.y;
  const Rect moved{{drawn.min.x + wanted - middle, drawn.min.y}, {drawn.max.x + wanted - middle, drawn.max.y}};
  // One that the portrait shows whole stays within the picture; one cut by its side may stay as far out.
  const float leftmost = std::min(moved.min.x, 0.0f);
  const float rightmost = std::max(moved.max.x, _width);
  std::vector<std::vector<Rect>> buttons;
  for (const Vec2 window : _windows) buttons.push_back(Buttons(window));
  const auto clear = [&](const Rect& place) {
    if (place.min.x < leftmost || place.max.x > rightmost) return false;
    for (size_t i = 0; i + 1 < _landmarks.size(); i += 2) {
      if (Overlap(place, _landmarks[i + 1]) && !Overlap(moved, _landmarks[i])) return false;
    }
    for (const auto& shown : buttons) {
      if (std::ranges::any_of(shown, [&](const Rect& button) { return Overlap(place, button); })) return false;
    }
    return true;
  };
  for (float size = 1; size >= SMALLEST_LANDMARK - 0.001f; size -= SHRINK_STEP) {
    const Vec2 half(width * size * 0.5f, height * size);
    for (float away = 0; away <= _width; away += PLACE_STEP) {
      for (const float at : {wanted - away, wanted + away}) {
        const Rect place{{at - half.x, drawn.max.y - half.y}, {at + half.x, drawn.max.y}};
        if (!clear(place)) continue;
        const Vec2 foot(middle, drawn.max.y);
        for (Affine& copy : copies) {
          copy.xAxis *= size;
          copy.yAxis *= size;
          copy.origin = foot + (copy.origin - foot) * size + Vec2(at - middle, 0);
        }
        _landmarks.push_back(moved);
        _landmarks.push_back(place);
        return copies;
      }
    }
  }
  return {};
}

float Widening::Landmark(float x) const { return _width * 0.5f + (x - CANVAS_WIDTH * 0.5f) * _spread; }

float Widening::Floating(float y) const { return SCENERY_LAWN - (SCENERY_LAWN - y) / _growth; }

bool Widening::Floats(const YAML::Node& item) {
  const YAML::Node floats = item["floats"];
  if (!floats.IsDefined()) return false;
  bool yes = false;
  return !YAML::convert<bool>::decode(floats, yes) || yes;
}

float Widening::FloatingReach(const YAML::Node& item, const YAML::Node& shape) {
  float reach = 0;
  if (YAML::convert<float>::decode(item["floats"], reach)) return reach;
  return Reach(shape);
}

bool Widening::HangFromSide(Affine& copy, float reach) const {
  // From the picture's own side, which in the two widest pictures lies beyond the landmarks' reach.
  copy.origin.x = copy.origin.x <= 0 ? copy.origin.x : _width - (CANVAS_WIDTH - copy.origin.x);
  if (_growth <= 1 || ClearOfColumns(_width * 0.5f - reach * 0.5f, reach * 0.5f)) return true;
  // Hung from the side, it reaches in from the picture's edge; it shrinks until it keeps clear of the button columns,
  // and a picture too narrow to leave it half its size does without it.
  for (float shrink = 1; shrink >= MIN_SIDE_SHRINK; shrink -= SHRINK_STEP) {
    const float half = reach * shrink * 0.5f;
    if (ClearOfColumns(_width * 0.5f - half, half)) {
      copy.xAxis *= shrink;
      copy.yAxis *= shrink;
      return true;
    }
  }
  return false;
}

bool Widening::ClearOfColumns(float side, float reach) const {
  for (int step = 0; step <= GROWTH_STEPS; ++step) {
    const float grown = 1 + (_growth - 1) * static_cast<float>(step) / GROWTH_STEPS;
    const float middle = SceneryColumnMiddle(_width * grown);
    const bool inside = (side + reach) * grown <= middle - SCENERY_COLUMN_WIDTH * 0.5f - COLUMN_CLEARANCE;
    const bool beyond = (side - reach) * grown >= middle + SCENERY_COLUMN_WIDTH * 0.5f + COLUMN_CLEARANCE;
    if (!inside && !beyond) return false;
  }
  return true;
}

float Widening::FloatingAcross(float x, float reach) const {
  const float middle = _width * 0.5f;
  const float from = Landmark(x) - middle;
  // A picture shown as drawn, as the wide one is at 16:9, still has the columns to keep clear of.
  if (ClearOfColumns(std::abs(from), reach)) return middle + from;
  // Otherwise the nearest place, nearer the middle or farther out, where it stays clear and within the picture.
  float chosen = 0;
  for (float side = 0; side + reach <= middle; side += PLACE_STEP) {
    if (ClearOfColumns(side, reach) && std::abs(side - std::abs(from)) < std::abs(chosen - std::abs(from))) {
      chosen = side;
    }
  }
  return middle + std::copysign(chosen, from);
}

float Widening::Reach(const YAML::Node& items) {
  const auto of = [](const YAML::Node& item) {
    const auto extent = FigureExtent(item);
    return extent ? std::max(std::abs(extent->min.x), std::abs(extent->max.x)) : 0.0f;
  };
  if (items.IsMap()) return of(items);
  float reach = 0;
  for (const YAML::Node& item : items) reach = std::max(reach, of(item));
  return reach;
}

std::vector<Affine> Widening::Tiled(const std::vector<Affine>& copies, float period) const {
  std::vector<Affine> tiled;
  for (float offset = 0; offset < _width; offset += period) {
    for (Affine copy : copies) {
      copy.origin.x += offset;
      tiled.push_back(copy);
    }
  }
  return tiled;
}

bool Widening::MirrorsPicture(const YAML::Node& item) const {
  if (!item["at"] || !item["use"]) return false;
  for (const auto& member : item) {
    const std::string& key = member.first.Scalar();
    if (key != "at" && key != "use" && key != "with" && key != "alpha") return false;
  }
  const std::vector<float> n = ReadNumbers(item["at"].Scalar(), 2, {1, 0});
  return n[0] == CANVAS_WIDTH && n[2] == -1 && n[3] == 0;
}

std::vector<Affine> Widening::Place(const YAML::Node& item, std::vector<Affine> copies, float reach) const {
  if (AsDrawn()) return copies;
  if (MirrorsPicture(item)) {
    for (Affine& copy : copies) copy.origin.x = _width;
    return copies;
  }
  // A band placed once or more, an aurora across the sky, stretches as the sky does.
  const auto extent = FigureExtent(item);
  const auto spans = [&](const Affine& copy) {
    const Rect placed = copy.Bounds(*extent);
    return placed.min.x <= 0 && placed.max.x >= CANVAS_WIDTH;
  };
  if (extent && std::ranges::all_of(copies, spans)) {
    const Affine stretch{{_width / CANVAS_WIDTH, 0}, {0, 1}, {0, 0}};
    for (Affine& copy : copies) copy = stretch * copy;
    return copies;
  }
  if (item["scatter"]) {
    const std::vector<float> n = ReadNumbers(item["scatter"].Scalar(), 5, {1, 1});
    if (n[3] - n[1] >= CANVAS_WIDTH * GROUND_SHARE) return Tiled(copies, n[3] - n[1]);
  }
  if (item["each"]) {
    if (!Floats(item)) {
      for (Affine& copy : copies) copy.origin.x = Landmark(copy.origin.x);
      return copies;
    }
    std::vector<Affine> floating;
    for (Affine copy : copies) {
      const float size = glm::length(copy.xAxis);
      if (copy.origin.x <= 0 || copy.origin.x >= CANVAS_WIDTH) {
        if (!HangFromSide(copy, reach * size)) continue;
      } else {
        copy.origin.x = FloatingAcross(copy.origin.x, reach * size);
      }
      copy.origin.y = Floating(copy.origin.y);
      floating.push_back(copy);
    }
    return floating;
  }
  // A row, a ring or a single piece moves as one.
  float left = std::numeric_limits<float>::max();
  float right = std::numeric_limits<float>::lowest();
  for (const Affine& copy : copies) {
    left = std::min(left, copy.origin.x);
    right = std::max(right, copy.origin.x);
  }
  if (item["row"] && copies.size() > 1) {
    const float period = (right - left) * static_cast<float>(copies.size()) / static_cast<float>(copies.size() - 1);
    if (period >= CANVAS_WIDTH * GROUND_SHARE) return Tiled(copies, period);
  }
  const float shift = Landmark((left + right) * 0.5f) - (left + right) * 0.5f;
  for (Affine& copy : copies) copy.origin.x += shift;
  return copies;
}

std::string Widening::Fit(const Rect& extent) const {
  const float ground = _width / CANVAS_WIDTH;
  const bool reachesLeft = extent.min.x <= 0;
  const bool reachesRight = extent.max.x >= CANVAS_WIDTH;
  if (reachesLeft && reachesRight) return Matrix(ground, 0);
  // A piece of the ground that runs out of the picture at one side, a beach or a bank, still reaches the wide
  // picture's side; its other end stands where a landmark there would.
  if ((reachesLeft || reachesRight) && extent.min.y >= GROUND_TOP) {
    const float outer = reachesLeft ? extent.min.x : extent.max.x;
    const float inner = reachesLeft ? extent.max.x : extent.min.x;
    const float scale = (Landmark(inner) - outer * ground) / (inner - outer);
    return Matrix(scale, outer * ground - outer * scale);
  }
  const float middle = extent.Center().x;
  return Matrix(1, Landmark(middle) - middle);
}

std::string Widening::Figure(const YAML::Node& item, const std::string& svg) const {
  if (AsDrawn()) return svg;
  const Rect extent = FigureExtent(item).value_or(Rect{Vec2(CANVAS_WIDTH * 0.5f), Vec2(CANVAS_WIDTH * 0.5f)});
  std::string figure = fmt::format("<g {}>{}</g>\n", Fit(extent), svg);
  // A line across the sky, a garland, is lowered about the lawn as the pieces that float are.
  if (!Floats(item) || _growth <= 1) return figure;
  return fmt::format(R"svg(<g transform="matrix(1 0 0 {:.4f} 0 {:.1f})">{}</g>)svg", 1 / _growth,
                     SCENERY_LAWN - SCENERY_LAWN / _growth, figure);
}

std::string Widening::ClipTransform(std::string_view path) const { return AsDrawn() ? "" : Fit(PathExtent(path)); }

}  // namespace loramel
