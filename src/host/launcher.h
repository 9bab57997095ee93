#pragma once

#include <string>

namespace loramel {

struct Shortcut {
  std::string id;
  std::string title;
  std::string subtitle;
  // A resource.
  std::string icon;
};

// The desktop's or the home screen's way into the game.
class Launcher {
 public:
  virtual ~Launcher() = default;

  // Shortcuts are listed in the order in which they were first added. Throws when it cannot be published.
  virtual void AddShortcut(const Shortcut& shortcut) = 0;
  // The shortcut that started this run. Empty when there was none, and at every later call.
  virtual std::string TakeLaunchShortcut() = 0;
};

}  // namespace loramel
