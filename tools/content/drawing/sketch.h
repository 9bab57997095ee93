#pragma once

#include <string>

#include "content/drawing/paints.h"
#include "content/drawing/sketchbook.h"
#include "engine/base/math.h"

namespace loramel {

// One picture in the making: shapes of a sketchbook, laid down back to front and read out as SVG. As in SVG, y runs
// down. A fault in a shape throws, naming its file and line.
class Sketch {
 public:
  // `origin` is where the shapes' own 0,0 lies in the picture.
  Sketch(const Sketchbook& book, Vec2 size, Vec2 origin = Vec2(0)) : _book(book), _size(size), _origin(origin) {}

  Sketch& Draw(std::string_view shape, const Affine& placement = {});
  Sketch& Stroke(std::string_view path, std::string_view color, float width);

  std::string ToSvg() const;

 private:
  std::string Shape(std::string_view name, const Palette& palette);
  std::string Items(const YAML::Node& items, const Palette& palette, const std::filesystem::path& file);
  std::string Item(const YAML::Node& item, Palette palette, const std::filesystem::path& file);
  std::string Figure(const YAML::Node& item, const Palette& palette);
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
};

}  // namespace loramel
