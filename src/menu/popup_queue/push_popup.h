#pragma once

#include <optional>

#include "engine/base/owner.h"

namespace loramel {

// The popups that the menu may open unasked, in the order in which they are offered.
enum class PushPopupType {
  SPINWHEEL,
  DAILY_TASK,
  DAILY_WORD_MASTER,
  NEW_LEVELS,
  DAILY,
  WEEKLY_CONTEST_TUTORIAL,
  WEEKLY_COTNEST_BOTTOM_TUTORIAL,
  LEADERBOARD,
  VERSUS_EVENT,
};

// The occasion of an offer.
enum class PushPopupLocation {
  // The player has reached the level at which a feature opens.
  LEVEL_EVENT,
  SESSION_START,
  LEVEL_END,
  // The player has come back to the home page.
  MENU_TRANSITION,
};

struct PushPopup {
  PushPopupType type;
  // Asked when the popup is queued, and again when its turn has come.
  std::function<bool(PushPopupLocation)> isAvailable;
  // The queue waits for `onClosed`.
  std::function<void(Action onClosed)> open;
  // It waits for a later series when this one is queued.
  std::optional<PushPopupType> rival;
};

}  // namespace loramel
