#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace loramel {

struct LocalNotification {
  int id = 0;
  std::string title;
  std::string text;
  // On the device's clock.
  std::chrono::local_seconds fireTime;
  bool repeatsDaily = false;
};

// The system's schedule of notifications. One that comes due while the game is in front is not shown.
class NotificationService {
 public:
  virtual ~NotificationService() = default;

  virtual void RequestPermission() = 0;
  virtual bool IsPermitted() const = 0;
  virtual void OpenSettings() = 0;

  // Replaces the one with the same identifier, or assigns one in place of 0. Returns the identifier.
  virtual int Schedule(LocalNotification notification) = 0;
  virtual void Cancel(int id) = 0;
  virtual void CancelAll() = 0;
  virtual const std::vector<LocalNotification>& Scheduled() const = 0;

  virtual void SetInForeground(bool inForeground) = 0;
  virtual void Update() = 0;
};

}  // namespace loramel
