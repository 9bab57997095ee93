#pragma once

#include "engine/tween/tween.h"

namespace loramel {

class Image;

// How a gleam ends once its streak has run the length of the bar.
enum class GleamEnd {
  // The glow dims again over another second.
  DIM,
  // The light goes out at once.
  OUT,
};

// A streak of light runs along a bar's fill in a second, while the whole of it brightens to `intensity`.
Sequence BarGleam(Image& fill, float intensity, GleamEnd end);

}  // namespace loramel
