#pragma once

#include "engine/scene/node.h"

// What dialogs do by default, for popups of other kinds that want the same.
namespace loramel {

// The panel is there at once and swells a little.
Tween PopupOpeningScaleAnimation(Node& panel);
// The panel vanishes at once; the tween is the short pause that follows.
Tween PopupClosingScaleAnimation(Node& panel);

}  // namespace loramel
