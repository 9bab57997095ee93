/*
 * Animates three material values of a bar's fill in one sequence and puts the two brightness
 * values back to zero at its end.
 */
#include "widgets/effects/bar_gleam.h"

#include "engine/render/image.h"

namespace loramel {
namespace {

constexpr float GLEAM_SECONDS = 1;

}  // namespace

Sequence BarGleam(Image& fill, float intensity, GleamEnd end) {
  fill.SetMaterial(&Material::shinePosition, 0);
  const Sequence gleam = Sequence(fill)
                             .Append(fill.MaterialTo(&Material::shinePosition, 1, GLEAM_SECONDS).With(Ease::LINEAR))
                             .Join(fill.MaterialTo(&Material::shine, intensity, GLEAM_SECONDS))
                             .Join(fill.MaterialTo(&Material::glow, intensity, GLEAM_SECONDS));
  // Only the glow dims here; the shine stays at `intensity` for this second, until the closing
  // call cuts it.
  if (end == GleamEnd::DIM) gleam.Append(fill.MaterialTo(&Material::glow, 0, GLEAM_SECONDS));
  return gleam.Call([&fill] {
    fill.SetMaterial(&Material::glow, 0);
    fill.SetMaterial(&Material::shine, 0);
  });
}

}  // namespace loramel
