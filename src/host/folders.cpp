#include "host/folders.h"

#include <unistd.h>

#include "engine/base/error.h"

namespace loramel {
namespace {

namespace fs = std::filesystem;

constexpr const char* GAME_FOLDER = "loramel";
constexpr const char* SETTINGS_FILE = "settings.json";

fs::path BaseFolder(const char* variable, const char* belowHome) {
  // The rules say that a relative path counts as not set.
  if (const char* folder = std::getenv(variable); folder && fs::path(folder).is_absolute()) return folder;
  const char* home = std::getenv("HOME");
  if (!home || !*home) Fail("Neither {} nor HOME is set. Name a folder with --data-dir.", variable);
  return fs::path(home) / belowHome;
}

}  // namespace

Folders Folders::OfUser() {
  const fs::path data = BaseFolder("XDG_DATA_HOME", ".local/share");
  return {.data = data / GAME_FOLDER,
          .cache = BaseFolder("XDG_CACHE_HOME", ".cache") / GAME_FOLDER,
          .applications = data / "applications",
          .settingsFile = BaseFolder("XDG_CONFIG_HOME", ".config") / GAME_FOLDER / SETTINGS_FILE};
}

Folders Folders::Under(const fs::path& folder) {
  const fs::path root = fs::absolute(folder);
  return {root, root / "cache", root / "applications", root / SETTINGS_FILE};
}

void Folders::EnsureWritable() const {
  std::error_code error;
  fs::create_directories(data, error);
  if (!error && access(data.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
  if (error) Fail("The data folder {} cannot be written to: {}.", data.string(), error.message());
}

}  // namespace loramel
