#pragma once

#include "engine/base/owner.h"

namespace loramel {

// Sent once a second while a duel runs.
struct VersusEventTimeChangeEvent {};

// Repeats every second from the end of a duel's time until the match is cleared.
struct VersusEventFinishEvent {};

// Sent at each Monday's midnight, and on the first tick of every run.
struct WeeklyContestWeekEndedEvent {};

// How the menu's duel button opens the duel's standings, which it cannot see. The popups register it as a service;
// until they do, the button does nothing when pressed.
//
// The button asks for them when pressed (`autoPlay` false, with the menu locked until `onClose`), and after a finished
// main level while the match runs (`autoPlay` true, and no `onClose`).
class VersusPopupOpener {
 public:
  virtual ~VersusPopupOpener() = default;
  // `onClose` runs once the popup has gone, and gives the menu back to the player.
  virtual void OpenProgressPopup(bool autoPlay, Action onClose) = 0;
};

}  // namespace loramel
