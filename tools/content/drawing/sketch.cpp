/*
 * Turns the items of a sketchbook into SVG text by recursion: Shape looks up a name, Items walks a
 * list and Item draws one entry, which may lead back to either of them or end in Figure. Finished
 * markup gathers in _body, while repeated pieces, clip paths and gradients gather apart for the
 * defs element that ToSvg writes ahead of it. For a wide picture, _widening tells each level
 * whether its coordinates are still the picture's own, and Item changes and restores it around the
 * levels below.
 */
#include "content/drawing/sketch.h"

#include "content/drawing/repeats.h"
#include "content/drawing/words.h"
#include "content/pipeline/problems.h"

namespace loramel {
namespace {

constexpr int MAX_DEPTH = 32;
constexpr float SCENERY_WIDTH = 1320;
constexpr float HILL_DEPTH = 700;
constexpr float SCENERY_BOTTOM = 2868;

// Item refuses a key that is not listed here, which catches misspellings; a new key has to be
// added here as well as where it is read.
constexpr std::string_view ITEM_KEYS[] = {"path",    "oval", "box",  "hill",   "text",    "use",  "of",    "landmark",
                                          "fill",    "line", "with", "ring",   "out",     "row",  "each",  "spiral",
                                          "scatter", "vary", "at",   "mirror", "stretch", "clip", "alpha", "floats"};

// The keys that place an item's copies, after which its shapes stand in their own coordinates.
constexpr const char* PLACEMENT_KEYS[] = {"ring", "row", "each", "spiral", "scatter", "at", "mirror", "stretch"};

// SVG lists a matrix by columns: x axis, y axis, then origin. The raw string needs a delimiter of
// its own because the text itself contains a bracket followed by a quote.
std::string Transform(const Affine& m) {
  return fmt::format(R"svg(transform="matrix({:.4f} {:.4f} {:.4f} {:.4f} {:.1f} {:.1f})")svg", m.xAxis.x, m.xAxis.y,
                     m.yAxis.x, m.yAxis.y, m.origin.x, m.origin.y);
}

std::string Group(std::string_view attributes, std::string_view svg) {
  return fmt::format("<g {}>{}</g>\n", attributes, svg);
}

// A skyline through evenly spaced heights, filled far enough down for the next layer to cover its foot.
std::string HillPath(std::string_view text) {
  // At least two heights are demanded, so last is 1 or more and the step below never divides by
  // zero.
  const std::vector<float> heights = ReadNumbers(text, std::max<size_t>(SplitAtSpaces(text).size(), 2));
  const int last = static_cast<int>(heights.size()) - 1;
  const float step = SCENERY_WIDTH / static_cast<float>(last);
  // Only the height is clamped: x runs on past both ends, so the skyline has a neighbour at equal
  // height there to take its slope from.
  const auto point = [&](int i) { return Vec2(step * static_cast<float>(i), heights[std::clamp(i, 0, last)]); };

  std::string path = fmt::format("M0 {}", heights[0]);
  for (int i = 0; i < last; ++i) {
    // The control points lie a sixth of the way between a point's two neighbours, which makes
    // adjoining curves meet without a kink. For heights "900 840 900" the first curve leaves 0,900
    // by way of 220,890 and arrives at 660,840 from 440,840, level at the summit.
    const Vec2 leaving = point(i) + (point(i + 1) - point(i - 1)) / 6.0f;
    const Vec2 arriving = point(i + 1) - (point(i + 2) - point(i)) / 6.0f;
    path +=
        fmt::format("C{} {} {} {} {} {}", leaving.x, leaving.y, arriving.x, arriving.y, point(i + 1).x, point(i + 1).y);
  }
  // As y runs down, the largest height is the lowest point of the skyline. If that is 900 the foot
  // lies at 1600; if it is 2400 the foot stops at 2868.
  return path + fmt::format("V{}H0Z", std::min(std::ranges::max(heights) + HILL_DEPTH, SCENERY_BOTTOM));
}

std::string Element(const YAML::Node& item, std::string_view paint) {
  if (item["path"]) return fmt::format(R"(<path d="{}" {}/>)", item["path"].Scalar(), paint);
  if (item["hill"]) return fmt::format(R"(<path d="{}" {}/>)", HillPath(item["hill"].Scalar()), paint);
  if (item["oval"]) {
    const std::vector<float> n = ReadNumbers(item["oval"].Scalar(), 3, {0});
    // A missing second radius makes a circle: "0 0 20" is as high as it is wide.
    return fmt::format(R"(<ellipse cx="{}" cy="{}" rx="{}" ry="{}" {}/>)", n[0], n[1], n[2], n[3] > 0 ? n[3] : n[2],
                       paint);
  }
  if (item["box"]) {
    const std::vector<float> n = ReadNumbers(item["box"].Scalar(), 4, {0});
    return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" {}/>)", n[0], n[1], n[2], n[3], n[4],
                       paint);
  }
  if (!item["text"]) Fail("the item draws nothing");
  return fmt::format(
      R"(<text font-family="Roboto" font-weight="900" font-size="100" text-anchor="middle" {}>{}</text>)", paint,
      item["text"].Scalar());
}

}  // namespace

Sketch& Sketch::Draw(std::string_view shape, const Affine& placement) {
  _body += Group(Transform(placement), Shape(shape, _book.Colors()));
  return *this;
}

// The widening is borrowed for this call alone and cleared afterwards, so that a later Draw is not
// laid out wide. No group is put around the shape, because its items are moved one by one.
Sketch& Sketch::DrawWide(std::string_view shape, const Widening& widening) {
  _widening = &widening;
  _body += Shape(shape, _book.Colors());
  _widening = nullptr;
  return *this;
}

Sketch& Sketch::Stroke(std::string_view path, std::string_view color, float width) {
  _body += fmt::format("<path d=\"{}\" {}/>\n", path, Line(color, width, _book.Colors()));
  return *this;
}

std::string Sketch::ToSvg() const {
  // The view starts at minus the origin: a size of 200 by 100 with the origin at 100,50 shows
  // -100,-50 to 100,50, with 0,0 in the middle.
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="{2} {3} {0} {1}" fill="none" )"
      R"(stroke-linecap="round" stroke-linejoin="round"><defs>{4}{5}</defs>{6}</svg>)",
      _size.x, _size.y, -_origin.x, -_origin.y, _paints.Definitions(), _definitions, _body);
}

std::string Sketch::Shape(std::string_view name, const Palette& palette) {
  // A limit on nesting stands in for a search for cycles: a shape that leads back to itself soon
  // passes it.
  if (++_depth > MAX_DEPTH) Fail("\"{}\" uses itself", name);
  const Sketchbook::Entry& shape = _book.Get(name);
  std::string svg = Items(shape.value, palette, shape.file);
  --_depth;
  return svg;
}

std::string Sketch::Items(const YAML::Node& items, const Palette& palette, const std::filesystem::path& file) {
  std::string svg;
  for (const YAML::Node& item : items) {
    try {
      svg += Item(item, palette, file);
    } catch (const LocatedError&) {
      // An error that already carries a place comes from an item further in, and that place is the
      // more exact one, so it passes unchanged.
      throw;
    } catch (const std::exception& error) {
      // YAML marks count lines from zero.
      FailAt({file, item.Mark().line + 1}, error.what());
    }
  }
  return svg;
}

// The palette is taken by value, so the colours under "with" reach this item and what it uses, but
// not its neighbours.
std::string Sketch::Item(const YAML::Node& item, Palette palette, const std::filesystem::path& file) {
  for (const auto& member : item) {
    const std::string& key = member.first.Scalar();
    if (std::ranges::find(ITEM_KEYS, key) == std::end(ITEM_KEYS)) Fail("an item has no \"{}\"", key);
  }
  // The new colour is read before the old one is replaced, so "petal: $petal-20" deepens the petal
  // colour handed down from outside.
  for (const auto& color : item["with"]) palette[color.first.Scalar()] = ReadColor(color.second.Scalar(), palette);

  const Widening* widening = _widening;
  std::vector<Affine> copies = PlaceCopies(item);
  const bool isPlaced = std::ranges::any_of(PLACEMENT_KEYS, [&](const char* key) { return item[key].IsDefined(); });
  if (widening && isPlaced) {
    const float reach = !Widening::Floats(item)
                            ? 0
                            : Widening::FloatingReach(item, item["use"] ? _book.Get(item["use"].Scalar()).value : item);
    if (item["landmark"]) {
      // The landmark is measured as drawn to find it a place, and again after the move to record
      // where it stands. If no place is found, the copies are empty and nothing is recorded.
      const Rect drawn = Reaches(item, copies);
      copies = widening->PlaceLandmark(std::move(copies), drawn);
      if (!copies.empty()) _landmarks.push_back(Reaches(item, copies));
    } else {
      copies = widening->Place(item, std::move(copies), reach);
    }
    // Inside a placed piece the coordinates are the piece's own, so its parts must not be moved
    // again. A piece that mirrors the whole picture is the exception: its parts are still laid out
    // wide.
    if (!widening->MirrorsPicture(item)) _widening = nullptr;
  }
  std::string svg = item["use"]  ? Shape(item["use"].Scalar(), palette)
                    : item["of"] ? Items(item["of"], palette, file)
                                 : Figure(item, palette);
  // Restored before the clipping below, since the clip path lies outside the copies, in the
  // coordinates around this item.
  _widening = widening;
  // Only a figure of its own is moved here. The parts of an unplaced "use" or "of" have been moved
  // one by one during the recursion, and would otherwise shift twice.
  if (widening && !isPlaced && !item["use"] && !item["of"]) svg = widening->Figure(item, svg);
  svg = Repeat(svg, copies);
  if (item["clip"]) svg = Clip(svg, item["clip"].Scalar());
  if (item["alpha"]) svg = Group(fmt::format(R"(opacity="{}")", item["alpha"].as<float>()), svg);
  return svg;
}

Rect Sketch::Reaches(const YAML::Node& item, const std::vector<Affine>& copies) {
  // Starts inside out, so the first part sets both corners. If nothing can be measured, as with a
  // text, it is returned that way, and the comparison of the x values below lets callers pass over
  // it.
  Rect reach{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  const auto extend = [&](const Rect& part) {
    reach.min = glm::min(reach.min, part.min);
    reach.max = glm::max(reach.max, part.max);
  };
  if (++_depth > MAX_DEPTH) Fail("a shape uses itself");
  const YAML::Node inner = item["use"] ? _book.Get(item["use"].Scalar()).value : item["of"];
  std::optional<Rect> own;
  if (inner) {
    for (const YAML::Node& part : inner) {
      const Rect reached = Reaches(part, PlaceCopies(part));
      if (reached.min.x <= reached.max.x)
        own = own ? Rect{glm::min(own->min, reached.min), glm::max(own->max, reached.max)} : reached;
    }
  } else if (!item["hill"]) {
    own = FigureExtent(item);
  }
  --_depth;
  if (own) {
    // A figure from 0 to 10 with copies at 0 and 50 reaches from 0 to 60.
    for (const Affine& copy : copies) extend(copy.Bounds(*own));
  }
  return reach;
}

std::string Sketch::Figure(const YAML::Node& item, const Palette& palette) {
  std::string paint;
  if (item["fill"]) paint += fmt::format(R"(fill="{}" )", _paints.ToSvg(item["fill"].Scalar(), palette));
  if (item["line"]) {
    const std::string& line = item["line"].Scalar();
    // The paint may contain spaces itself, so the width is what follows the last one: "down 7CC4F0
    // FFF 6" is a gradient 6 wide.
    const size_t lastSpace = line.rfind(' ');
    if (lastSpace == std::string::npos) Fail("a line needs a paint and a width");
    paint += Line(line.substr(0, lastSpace), ReadNumbers(line.substr(lastSpace), 1)[0], palette);
  }
  return Element(item, paint);
}

std::string Sketch::Line(std::string_view color, float width, const Palette& palette) {
  return fmt::format(R"(stroke="{}" stroke-width="{}")", _paints.ToSvg(color, palette), width);
}

// A single copy is written in place. Otherwise the piece is defined once and referred to by each
// copy; with no copies the result is empty and nothing shows.
std::string Sketch::Repeat(const std::string& svg, const std::vector<Affine>& copies) {
  if (copies.size() == 1) return Group(Transform(copies[0]), svg);

  const int id = _nextId++;
  _definitions += Group(fmt::format(R"(id="piece{}")", id), svg);
  std::string uses;
  for (const Affine& copy : copies) uses += fmt::format(R"(<use href="#piece{}" {}/>)", id, Transform(copy));
  return uses;
}

std::string Sketch::Clip(const std::string& svg, std::string_view path) {
  const int id = _nextId++;
  // The path is fitted by its own extent when the item stands in the wide picture's coordinates;
  // inside a placed piece it stays as written.
  const std::string placed = _widening ? _widening->ClipTransform(path) : "";
  _definitions += fmt::format(R"(<clipPath id="clip{}"><path d="{}" {}/></clipPath>)", id, path, placed);
  return Group(fmt::format(R"svg(clip-path="url(#clip{})")svg", id), svg);
}

}  // namespace loramel
