#pragma once

namespace loramel {

// How a picture is shaded. Every image has its own copy; the default changes nothing.
struct Material {
  // 1 takes all the colour out.
  float greyScale = 0;
  // Lights the picture up; 1 turns it white.
  float glow = 0;
  // The strength of a slanted streak of light, which stays within the picture's own shape.
  float shine = 0;
  // The streak is just off the left edge at 0 and just off the right one at 1.
  float shinePosition = 0.5f;
  // In canvas units.
  float shineWidth = 120;
  // Multiplies the alpha, so that an overlay of light can swell and ebb while something else fades it.
  float intensity = 1;
  // Adds its light to what lies behind it instead of covering that.
  bool additive = false;

  bool operator==(const Material&) const = default;
};

}  // namespace loramel
