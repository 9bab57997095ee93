/*
 * Gives a shared button one of four looks by swapping its plate sprite and recolouring its label's
 * outline from a single table row.
 */
#include "widgets/buttons/plate_color.h"

#include "core/ui/devad_button.h"
#include "engine/render/image.h"
#include "engine/text/text.h"

namespace loramel {
namespace {

struct Plate {
  std::string_view sprite;
  Color edge;
};

// In the order of `PlateColor`.
constexpr Plate PLATES[] = {
    {"ui/plate_green", Color::FromRgb(0x27701F)},
    {"ui/plate_blue", Color::FromRgb(0x214A99)},
    {"ui/plate_gold", Color::FromRgb(0x9C5A08)},
    {"ui/plate_grey", Color::FromRgb(0x5B6172)},
};

}  // namespace

void SetPlateColor(DevadButton& button, PlateColor color) {
  // The enum value is the row index, GOLD being 2, so enum and table must change together.
  const Plate& plate = PLATES[static_cast<size_t>(color)];
  button.bgImage->SetSprite(plate.sprite);
  button.text->SetEdgeColor(plate.edge);
}

}  // namespace loramel
