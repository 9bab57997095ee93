#pragma once

#include <deque>
#include <vector>

#include "core/modules/submodule.h"
#include "engine/tween/routine.h"
#include "menu/pager/menu_page.h"
#include "menu/popup_queue/push_popup.h"

namespace loramel {

struct MenuPopupControllerSubmoduleProperties {
  MenuStateHandler& stateHandler;
  std::vector<PushPopup> pushPopups;
  Action NotifyPopupSequenceEnd;
};

// Offers a series of popups at the start of a session, after a level, and when the player comes back to the home page.
// They open one at a time, only while the home page shows, and none twice in a series.
class MenuPopupControllerSubmodule final : public Submodule {
 public:
  explicit MenuPopupControllerSubmodule(MenuPopupControllerSubmoduleProperties properties)
      : _properties(std::move(properties)) {}

  void SetSessionStartPopupActionQueue();
  // After a level the series is put together first, and begun when the play button has landed.
  void SetLevelEndPopupActionQueue();
  void BeginPopupSequence();
  void SetMenuBackTransitionPopupActionQueue(float delay);

  // For a popup that leads the player away. What is left waits for the next series.
  void StopRun() { _run.Stop(); }
  void SetMenuPageType(MenuPageType page) { _menuPageType = page; }

  // Whether coming back to the home page may start a series.
  bool transitionAllowed = false;

 private:
  struct Entry {
    const PushPopup* popup;
    PushPopupLocation location;
  };

  void OnReset() override { _queue.clear(); }

  void OfferLevelEvents();
  void OfferAll(PushPopupLocation location);
  void Offer(PushPopupType type, PushPopupLocation location);
  bool IsQueued(std::optional<PushPopupType> type) const;

  void StartRun(float delay);
  Routine Run(float delay);
  Routine Show(Entry entry);
  bool CanShowPopup() const;

  MenuPopupControllerSubmoduleProperties _properties;
  std::deque<Entry> _queue;
  RoutineHandle _run;
  MenuPageType _menuPageType = MenuPageType::HOME;
};

}  // namespace loramel
