#pragma once

#include <string>

#include "content/drawing/paints.h"
#include "content/drawing/sketchbook.h"
#include "content/drawing/widening.h"
#include "engine/base/math.h"

namespace loramel {

// One picture in the making: shapes of a sketchbook, laid down back to front and read out as SVG. As in SVG, y runs
// down. A fault in a shape throws, naming its file and line.
class Sketch {
 public:
  // `origin` is where the shapes' own 0,0 lies in the picture.
  Sketch(const Sketchbook& book, Vec2 size, Vec2 origin = Vec2(0)) : _book(book), _size(size), _origin(origin) {}

  Sketch& Draw(std::string_view shape, const Affine& placement = {});
  // Draws a scenery in the picture's own coordinates laid out for a wider picture, from the same shapes.
  Sketch& DrawWide(std::string_view shape, const Widening& widening);
  Sketch& Stroke(std::string_view path, std::string_view color, float width);

  std::string ToSvg() const;
  // Where the landmarks that DrawWide has placed stand, each group's figures as one rectangle.
  const std::vector<Rect>& Landmarks() const { return _landmarks; }

 private:
  std::string Shape(std::string_view name, const Palette& palette);
  std::string Items(const YAML::Node& items, const Palette& palette, const std::filesystem::path& file);
  std::string Item(const YAML::Node& item, Palette palette, const std::filesystem::path& file);
  std::string Figure(const YAML::Node& item, const Palette& palette);
  // The rectangle that an item's copies reach, with the shapes that it uses; a hill, which spans the picture, is left
  // out of it.
  Rect Reaches(const YAML::Node& item, const std::vector<Affine>& copies);
  std::string Line(std::string_view color, float width, const Palette& palette);
  std::string Repeat(const std::string& svg, const std::vector<Affine>& copies);
  std::string Clip(const std::string& svg, std::string_view path);

  const Sketchbook& _book;
  Vec2 _size;
  Vec2 _origin;
  Paints _paints;
  std::string _definitions;
  std::string _body;
  int _nextId = 0;
  int _depth = 0;
  std::vector<Rect> _landmarks;
  // Set while the items being drawn stand in the wide picture's own coordinates, not in a placed piece's.
  const Widening* _widening = nullptr;
};

}  // namespace loramel
