/*
 * Schedules and cancels a notification under a number computed from its due hour alone, so both
 * sides arrive at the same one.
 */
#include "events/shared/event_reminder.h"

#include "core/services/service_locator.h"
#include "engine/base/strings.h"
#include "platform/notification_manager.h"

namespace loramel {

int EventReminder::GetNotificationId(DateTime due) const {
  // 7 March, 18 o'clock and suffix 12 give "03071812", so 3071812. The highest value with four
  // suffix digits, 1231239999, still fits into a 32-bit int.
  return ParseInt(due.ToString("MMddHH") + std::to_string(_idSuffix)).value_or(0);
}

void EventReminder::Schedule(const std::string& title, const std::string& body, DateTime due) const {
  auto& notifications = Service<NotificationManager>();
  const int id = GetNotificationId(due);
  notifications.CancelNotification(id);
  notifications.SendNotificationWithId(title, body, due, id);
}

void EventReminder::Cancel(DateTime due) {
  const int id = GetNotificationId(due);
  if (std::exchange(_lastCanceledNotificationId, id) != id) Service<NotificationManager>().CancelNotification(id);
}

}  // namespace loramel
