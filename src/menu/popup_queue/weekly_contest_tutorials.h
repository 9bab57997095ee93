#pragma once

#include "menu/popup_queue/menu_push_popups.h"

namespace loramel {

// Points once at the weekly contest's button, on the home page or on the bottom bar, whichever carries the contest.
// Pressing the button under the balloon opens the contest.
PushPopup WeeklyContestTutorial(const MenuPushPopupContext& context);
PushPopup WeeklyContestBottomTutorial(const MenuPushPopupContext& context);

}  // namespace loramel
