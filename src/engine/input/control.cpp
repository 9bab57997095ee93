/*
 * Works out on request whether a control may react, keeping no result.
 */
#include "engine/input/control.h"

#include "engine/scene/canvas_group.h"

namespace loramel {

bool Control::IsInteractable() const { return _interactable && CanvasGroup::AllowInteraction(GetNode()); }

}  // namespace loramel
