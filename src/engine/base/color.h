/*
 * Holds a colour as four floats and does plain per-channel arithmetic on it. Nothing clamps a
 * result, so sums, differences and scaled colours may leave 0..1.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace loramel {

// sRGB with straight alpha, each channel 0..1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
    return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
  }
  // 0xFF8000 gives red 255, green 128 and blue 0, with alpha 255; bits above the lowest 24 are
  // ignored.
  static constexpr Color FromRgb(uint32_t rgb) { return FromBytes(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF); }
  // Reads #RGB, #RGBA, #RRGGBB, #RRGGBBAA, "white", "black" and "clear".
  static std::optional<Color> Parse(std::string_view text);

  static const Color WHITE;
  static const Color BLACK;
  static const Color CLEAR;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  // Together with the scaling by a number below, these let Lerp blend two colours, alpha included.
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  constexpr bool operator==(const Color&) const = default;
};

// Defined out here because Color is still incomplete inside its own body, where a constexpr member
// of that type cannot be initialized.
inline constexpr Color Color::WHITE{1, 1, 1, 1};
inline constexpr Color Color::BLACK{0, 0, 0, 1};
inline constexpr Color Color::CLEAR{0, 0, 0, 0};

}  // namespace loramel
