#pragma once

#include <filesystem>

#include "host/device.h"
#include "host/notification_service.h"
#include "host/service_link.h"

namespace loramel {

// A stored schedule. Nothing runs while the game is closed, so a notification is shown only when it comes due while
// the game is open behind other windows; one whose time has already passed is dropped. A broken link is a refused
// permission.
class DesktopNotifications final : public NotificationService {
 public:
  DesktopNotifications(const std::filesystem::path& dataFolder, Device& device, ServiceLink& link);
  ~DesktopNotifications() override { SaveChanges(); }

  // A desktop asks for no permission and has no page for it.
  void RequestPermission() override {}
  void OpenSettings() override {}
  bool IsPermitted() const override { return _link.IsWorking(); }

  int Schedule(LocalNotification notification) override;
  void Cancel(int id) override;
  void CancelAll() override;
  const std::vector<LocalNotification>& Scheduled() const override { return _scheduled; }

  void SetInForeground(bool inForeground) override { _isInForeground = inForeground; }
  void Update() override;

 private:
  void DeliverDue(std::chrono::local_seconds now);
  void SaveChanges();

  std::filesystem::path _file;
  Device& _device;
  ServiceLink& _link;
  std::vector<LocalNotification> _scheduled;
  bool _isInForeground = true;
  bool _hasChanged = false;
  // The host is made before the game that hears its reports, so damage found in the file waits for the first update.
  std::string _damage;
};

}  // namespace loramel
