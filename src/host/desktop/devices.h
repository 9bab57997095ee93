#pragma once

#include <sys/types.h>

#include <filesystem>
#include <vector>

#include "host/device.h"

namespace loramel {

// The Linux desktop that the game runs on. No address or text ever passes through a shell.
class DesktopDevice final : public Device {
 public:
  explicit DesktopDevice(const std::filesystem::path& dataFolder);

  bool IsInternetReachable() const override;
  void ShowNotification(const std::string& title, const std::string& text) override;

 private:
  bool Open(const std::string& url) override;

  std::vector<pid_t> _notifiers;
};

// A device that leaves the desktop alone and notes what it was asked to do, for tests and tools.
class DetachedDevice final : public Device {
 public:
  explicit DetachedDevice(const std::filesystem::path& dataFolder);

  bool IsInternetReachable() const override { return isOnline; }
  void ShowNotification(const std::string& title, const std::string&) override { shownTitles.push_back(title); }

  bool isOnline = true;
  std::vector<std::string> openedUrls;
  std::vector<std::string> shownTitles;

 private:
  bool Open(const std::string& url) override;
};

}  // namespace loramel
