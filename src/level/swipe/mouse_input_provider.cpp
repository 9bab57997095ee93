/*
 * Reports the board as covered while time is stopped or the top popup is of a type other than
 * TUTORIAL.
 */
#include "level/swipe/mouse_input_provider.h"

#include "core/popups/popup_manager.h"
#include "engine/base/time.h"

namespace loramel {

bool MouseInputProvider::IsBoardCovered() {
  // Time stands still behind an ad.
  if (Time::Scale() == 0) return true;
  const auto* popups = FindService<PopupManager>();
  const IPopup* top = popups ? popups->TopPopup() : nullptr;
  return top && top->Description().popupType != PopupType::TUTORIAL;
}

}  // namespace loramel
