#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/color.h"

namespace loramel {

using Palette = std::map<std::string, Color, std::less<>>;

// Reads "F4C", "FF44CC80" or "$petal", any of them with "+30" (lighter) or "-30" (deeper) behind it.
Color ReadColor(std::string_view text, const Palette& palette);

// Turns a drawing's paints into SVG ones, and keeps the gradients that they refer to.
class Paints {
 public:
  // A colour, or a direction and its stops: "down 7CC4F0 FFF@0.8".
  std::string ToSvg(std::string_view paint, const Palette& palette);
  std::string Definitions() const;

 private:
  struct Gradient {
    std::string_view element;
    size_t id;
  };
  std::map<std::string, Gradient> _gradientsByBody;
};

}  // namespace loramel
