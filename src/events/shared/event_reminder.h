#pragma once

#include <string>

#include "core/clock/date_time.h"

namespace loramel {

// One of a live event's local notifications. Its identifier is made of the month, day and hour at which it is due, so
// a later run can cancel it without anything having been stored.
class EventReminder {
 public:
  // The suffix, of at most four digits, tells this reminder from others that are due in the same hour.
  explicit EventReminder(int idSuffix) : _idSuffix(idSuffix) {}

  int GetNotificationId(DateTime due) const;

  // Replaces the one that is due in that hour.
  void Schedule(const std::string& title, const std::string& body, DateTime due) const;
  // Cheap to repeat at every step of progress.
  void Cancel(DateTime due);

 private:
  int _idSuffix;
  int _lastCanceledNotificationId = 0;
};

}  // namespace loramel
