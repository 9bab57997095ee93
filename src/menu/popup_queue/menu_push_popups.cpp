#include "menu/popup_queue/menu_push_popups.h"

namespace loramel {

std::vector<PushPopup> MenuPushPopups(const MenuPushPopupContext& /*context*/) {
  std::vector<PushPopup> popups;
  return popups;
}

}  // namespace loramel
