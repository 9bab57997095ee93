#pragma once

namespace loramel {

class DevadButton;

enum class PlateColor { GREEN, BLUE, GOLD, GREY };

// Repaints one of the shared plate buttons: its plate, and the outline of its label to match.
void SetPlateColor(DevadButton& button, PlateColor color);

}  // namespace loramel
