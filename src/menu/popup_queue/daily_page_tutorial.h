#pragma once

#include "menu/popup_queue/menu_push_popups.h"

namespace loramel {

// Points at the daily puzzle's button, once, on the level at which the puzzle opens.
PushPopup DailyPageTutorial(const MenuPushPopupContext& context);

}  // namespace loramel
