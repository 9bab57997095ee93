#pragma once

#include <vector>

#include "menu/popup_queue/push_popup.h"

namespace loramel {

struct MenuBottomBarView;
struct MenuUIHolder;

// What the pushed popups point at and call back.
struct MenuPushPopupContext {
  const MenuUIHolder& ui;
  const MenuBottomBarView& bottomBar;
  // Ends the series, for a tutorial whose target the player has followed.
  Action StopRun;
  Action OnDailyTutorialClicked;
  // Opens the contest's panel from the home page's contest button.
  Action OnWeeklyContestTutorialClicked;
};

// Every popup that the menu may push. Their order is that of `PushPopupType`, whatever their order here.
std::vector<PushPopup> MenuPushPopups(const MenuPushPopupContext& context);

}  // namespace loramel
