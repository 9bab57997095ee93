#pragma once

#include <string>

namespace loramel {

struct DeviceInfo {
  std::string model;
  std::string operatingSystem;
  // The player's language as a tag: "tr", "pt-BR".
  std::string locale;
  // Drawn at the first start and kept in the data folder. It says nothing about the computer.
  std::string uniqueId;
};

// The computer and the desktop around the game.
class Device {
 public:
  explicit Device(DeviceInfo deviceInfo) : info(std::move(deviceInfo)) {}
  virtual ~Device() = default;

  // Whether there is a network to be reached, not whether any server answers.
  virtual bool IsInternetReachable() const = 0;
  // Hands an http, https or mailto address to the player's browser or mail program. False for any other address, and
  // when nothing took it.
  bool OpenUrl(const std::string& url) {
    const bool isSafe = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    return isSafe && Open(url);
  }
  virtual void ShowNotification(const std::string& title, const std::string& text) = 0;

  DeviceInfo info;

 private:
  virtual bool Open(const std::string& url) = 0;
};

}  // namespace loramel
