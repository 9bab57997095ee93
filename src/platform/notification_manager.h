#pragma once

#include <functional>
#include <string>

#include "core/clock/date_time.h"
#include "engine/base/owner.h"

namespace loramel {

class NotificationService;

// The game's only way to local notifications: its own reminders, and scheduling by identifier for the live events.
// Nothing is scheduled while the player's switch is off. Times are on the game clock.
class NotificationManager : public Owner {
 public:
  // The query answers whether today's daily puzzle is open to the player and not yet played.
  explicit NotificationManager(std::function<bool()> isDailyPuzzleWaiting = {});

  bool IsNotificationPermissionEnable() const;
  void OpenNotificationSettings();

  // Whenever the main scene starts.
  void SetReminderNotifications();
  // The five invitations to come back, and Sunday's.
  void DayReminderNotification();
  // Whenever the menu starts. Finishing the day's puzzle cancels it.
  void DailyGameNotification();

  // Both return the identifier, or 0 when nothing was scheduled.
  int SendNotification(const std::string& title, const std::string& body, DateTime deliveryTime);
  int SendNotificationWithId(const std::string& title, const std::string& body, DateTime deliveryTime, int id);
  void CancelNotification(int id);
  void CancelAllNotifications();

 private:
  struct Reminder;

  void SundayNotification();
  void FirstOpenNotification();
  int Schedule(const Reminder& reminder, DateTime time);

  NotificationService& _platform;
  std::function<bool()> _isDailyPuzzleWaiting;
};

}  // namespace loramel
