#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "host/launcher.h"
#include "host/service_link.h"

namespace loramel {

// The game's entry in the desktop's application menu. Each shortcut is an action of it that starts
// `loramel --shortcut ID`.
//
// An installed copy has its entry beside its program, with the same actions, so a game that runs from one on the
// player's own folders writes none. Any other copy (a build in a clone, or a game kept in a folder of its own) writes
// an entry under a name of its own, which hides no installed entry, and which the menu leaves out once the program is
// gone.
class DesktopEntry final : public Launcher {
 public:
  static constexpr const char* FILE_NAME = "loramel-local.desktop";
  // The name that an install gives its entry. Earlier versions wrote the player's entry under it, hiding that one.
  static constexpr const char* INSTALLED_FILE_NAME = "loramel.desktop";

  // Every start that the entry makes passes on the launch arguments, such as the data folder of this run.
  DesktopEntry(const std::filesystem::path& applicationsFolder, std::string launchShortcut,
               std::vector<std::string> launchArguments, ServiceLink& link);

  void AddShortcut(const Shortcut& shortcut) override;
  std::string TakeLaunchShortcut() override { return std::exchange(_launchShortcut, ""); }

 private:
  std::string Compose() const;
  void ForgetEarlierEntry();

  std::filesystem::path _folder;
  std::filesystem::path _program;
  // Empty where the installed entry serves.
  std::filesystem::path _file;
  std::string _launchShortcut;
  std::vector<std::string> _launchArguments;
  ServiceLink& _link;
  std::vector<Shortcut> _shortcuts;
  bool _forgotEarlierEntry = false;
};

}  // namespace loramel
