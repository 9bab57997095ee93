#include "widgets/effects/bar_gleam.h"

#include "engine/render/image.h"

namespace loramel {
namespace {

constexpr float GLEAM_SECONDS = 1;
constexpr float MAX_SHINE = 0.5f;

}  // namespace

Sequence BarGleam(Image& fill, float glow) {
  fill.SetMaterial(&Material::shinePosition, 0);
  return Sequence(fill)
      .Append(fill.MaterialTo(&Material::shinePosition, 1, GLEAM_SECONDS).With(Ease::LINEAR))
      .Join(fill.MaterialTo(&Material::shine, MAX_SHINE, GLEAM_SECONDS))
      .Join(fill.MaterialTo(&Material::glow, glow, GLEAM_SECONDS))
      .Append(fill.MaterialTo(&Material::glow, 0, GLEAM_SECONDS))
      .Join(fill.MaterialTo(&Material::shine, 0, GLEAM_SECONDS));
}

}  // namespace loramel
