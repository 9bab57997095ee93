/*
 * Dresses the info button for the current level, taking sprite and action together so that both
 * belong to the same type of level.
 */
#include "level/header/extra_info_button_controller.h"

#include "engine/render/image.h"
#include "engine/templates/view.h"

namespace loramel {

ExtraInfoButtonController::ExtraInfoButtonController(Node& node) : Component(node), _button(View(node).Bind("")) {}

void ExtraInfoButtonController::Initialize(std::string_view sprite, Action action) {
  _button->bgImage->SetSprite(sprite);
  _button->AddListener(*this, [action = std::move(action)] { Invoke(action); });
}

}  // namespace loramel
