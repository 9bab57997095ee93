#pragma once

#include "engine/base/owner.h"
#include "events/shared/claimed_time_threshold.h"
#include "events/shared/event_reminder.h"
#include "events/weekend/weekend_event_parameters.h"
#include "events/weekend/weekend_event_theme_manager.h"

namespace loramel {

// The weekend event: inside a window of each week some words of every level carry a collectible, and finding them
// leads along a track of gifts, which the popup pays when it next opens.
//
// A player who has collected something keeps that week's parameters, whatever the remote value says by then. Gifts
// that have not been fetched when the window ends are gone.
class WeekendEventManager : public Owner {
 public:
  // Starts a new week if one is due.
  WeekendEventManager();

  bool IsWeekendEventActiveAndInTime() const;
  // Open, and a level has introduced it with the popup.
  bool IsWeekendEventAvailable() const;
  // Open, and not yet introduced.
  bool IsPushPopupAvailable() const;
  // Negative once the window is over.
  TimeSpan GetEndTimeSpan() const;
  bool IsAboutToEnd() const { return GetEndTimeSpan() <= TimeSpan::FromSeconds(1); }

  // Whether the window now opens on another date than the stored one, as it does from each Monday on.
  bool CheckResetStatus() const;
  // Does nothing unless it does.
  void ResetEvent();

  const WeekendEventParameters& GetParameters() const { return _parameters; }
  const WeekendEventTheme& GetCurrentTheme() const { return WeekendEventThemeManager::GetTheme(GetStartingDateTime()); }
  bool IsInGameCollectibleAvailable() const;

  int GetCurrentProgress() const;
  // What the popup has shown and paid for.
  int GetPopupProgress() const;
  bool AnyClaimAvailable(int progress) const { return _parameters.track.ReachesTier(GetPopupProgress(), progress); }
  // Pays every gift that has been reached since the last time, and answers their tiers in order.
  std::vector<int> GiveRewards();
  // The last gift has been paid.
  bool IsEventProgressCompleted() const { return GetPopupProgress() >= _parameters.track.Total(); }
  // That was two hours ago or more.
  bool IsWeeklyEventFinished() const { return IsEventProgressCompleted() && _claimedTimeThreshold.HasPassed(); }
  // The number of players that the popup names as having finished. It is drawn once a week.
  int FinishedUserCount() const;

 private:
  bool ReadPinnedParameters();
  void PinRemoteParameters();
  bool IsWeekendEventActive() const;
  DateTime GetStartingDateTime() const;
  DateTime GetEndingDateTime() const;
  bool CheckInGameItemStatus() const;
  void OnWordFoundEvent();
  void SetNotifications() const;

  // Inactive and without tiers while the remote value is malformed.
  WeekendEventParameters _parameters;
  // Keeps the event active for a player who has begun it.
  bool _shouldKeepOpen = false;
  ClaimedTimeThreshold _claimedTimeThreshold{PlayerPrefKeys::WEEKEND_EVENT_CLAIMED_TIME_THRESHOLD};
  EventReminder _startReminder;
  EventReminder _lastHoursReminder;
};

}  // namespace loramel
