#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "host/launcher.h"
#include "host/service_link.h"

namespace loramel {

// The game's entry in the desktop's application menu. Each shortcut is an action of it that starts
// `loramel --shortcut ID`.
class DesktopEntry final : public Launcher {
 public:
  // Every start that the entry makes passes on the launch arguments, such as the data folder of this run.
  DesktopEntry(const std::filesystem::path& applicationsFolder, std::string launchShortcut,
               std::vector<std::string> launchArguments, ServiceLink& link)
      : _file(applicationsFolder / "loramel.desktop"),
        _launchShortcut(std::move(launchShortcut)),
        _launchArguments(std::move(launchArguments)),
        _link(link) {}

  void AddShortcut(const Shortcut& shortcut) override;
  std::string TakeLaunchShortcut() override { return std::exchange(_launchShortcut, ""); }

 private:
  std::string Compose() const;

  std::filesystem::path _file;
  std::string _launchShortcut;
  std::vector<std::string> _launchArguments;
  ServiceLink& _link;
  std::vector<Shortcut> _shortcuts;
};

}  // namespace loramel
