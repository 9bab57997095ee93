/*
 * Turns the paint words of a drawing into values for SVG attributes. A single word is a colour and
 * becomes an rgba() value on the spot; more words make a gradient, which comes back as a
 * url(#paintN) reference to an element that Definitions writes out. Such a reference resolves only
 * inside the SVG that holds those definitions, so they are to be read after the last paint has
 * been converted.
 */
#include "content/drawing/paints.h"

#include <algorithm>

#include "content/drawing/words.h"
#include "engine/base/error.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"

namespace loramel {
namespace {

struct Direction {
  std::string_view name;
  std::string_view element;
  std::string_view attributes;
};

// The attributes state just what differs from SVG's defaults. A linear gradient runs from left to
// right by default, so "right" needs none, while "down" moves the end point to 0,1.
constexpr Direction DIRECTIONS[] = {
    {"down", "linearGradient", R"(x2="0" y2="1")"},
    {"up", "linearGradient", R"(y1="1" x2="0")"},
    {"right", "linearGradient", ""},
    {"round", "radialGradient", ""},
    {"ball", "radialGradient", R"(cx="0.38" cy="0.3" r="0.75")"},
};

// Weak channels fall faster than strong ones, so a shadow grows richer rather than greyer.
float Deepen(float channel, float amount) { return std::pow(channel, 1 + amount * 1.6f) * (1 - amount * 0.6f); }

// An amount of 0.3 goes three tenths of the way to white. At -0.3 a channel of 1 falls to 0.82 and
// one of 0.5 to about 0.29. The alpha stays as it was.
Color Shade(Color color, float amount) {
  if (amount > 0) return Lerp(color, Color::WHITE.WithAlpha(color.a), amount);
  return {Deepen(color.r, -amount), Deepen(color.g, -amount), Deepen(color.b, -amount), color.a};
}

std::string ToCss(Color color) {
  return fmt::format("rgba({},{},{},{:.2f})", RoundToInt(color.r * 255), RoundToInt(color.g * 255),
                     RoundToInt(color.b * 255), color.a);
}

}  // namespace

Color ReadColor(std::string_view text, const Palette& palette) {
  // Splitting at the last sign and reading the rest by recursion applies several shades from left
  // to right: "F4C+30-10" is lightened first, then deepened. The sign stays with its number and
  // picks the direction.
  if (const size_t sign = text.find_last_of("+-"); sign != std::string_view::npos) {
    return Shade(ReadColor(text.substr(0, sign), palette), ReadNumbers(text.substr(sign), 1)[0] / 100);
  }
  if (text.starts_with('$')) {
    const auto named = palette.find(text.substr(1));
    if (named == palette.end()) Fail("no colour is named \"{}\"", text);
    return named->second;
  }
  const std::optional<Color> color = Color::Parse(fmt::format("#{}", text));
  if (!color) Fail("\"{}\" is not a colour", text);
  return *color;
}

std::string Paints::ToSvg(std::string_view paint, const Palette& palette) {
  const std::vector<std::string> words = SplitAtSpaces(paint);
  if (words.size() <= 1) return ToCss(ReadColor(paint, palette));

  const auto direction = std::ranges::find(DIRECTIONS, words[0], &Direction::name);
  if (direction == std::end(DIRECTIONS) || words.size() < 3) Fail("\"{}\" is not a gradient", paint);

  std::string body = fmt::format("{}>", direction->attributes);
  for (size_t i = 1; i < words.size(); ++i) {
    const std::vector<std::string> stop = Split(words[i], "@");
    // Three stops stand at 0, 0.5 and 1. The check above leaves at least three words, which keeps
    // the divisor from being zero.
    const float evenOffset = static_cast<float>(i - 1) / static_cast<float>(words.size() - 2);
    body += fmt::format(R"(<stop offset="{}" stop-color="{}"/>)",
                        stop.size() > 1 ? ReadNumbers(stop[1], 1)[0] : evenOffset, ToCss(ReadColor(stop[0], palette)));
  }
  const Gradient gradient{direction->element, _gradientsByBody.size()};
  return fmt::format("url(#paint{})", _gradientsByBody.try_emplace(body, gradient).first->second.id);
}

std::string Paints::Definitions() const {
  std::string svg;
  for (const auto& [body, gradient] : _gradientsByBody) {
    // The body begins with the attributes and the ">" that ends the opening tag, so none is
    // written here.
    svg += fmt::format("<{0} id=\"paint{1}\" {2}</{0}>\n", gradient.element, gradient.id, body);
  }
  return svg;
}

}  // namespace loramel
