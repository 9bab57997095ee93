/*
 * Settles the four paths that the game uses, either from the environment or below one named
 * folder, and tests whether the data folder can be written to. Working out the paths creates
 * nothing; EnsureWritable makes the data folder, and a failure there ends in a message whose
 * remedy is chosen by the error code.
 */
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
  // An empty HOME counts as unset, or the result would be a relative path that depends on the
  // working directory.
  if (!home || !*home) Fail("Neither {} nor HOME is set. Name a folder with --data-dir.", variable);
  return fs::path(home) / belowHome;
}

// What the player can do about a data folder that cannot be written to.
std::string_view RemedyFor(const std::error_code& error) {
  if (error == std::errc::not_a_directory) {
    return "A file stands where a folder should be: move it away, or choose another folder with --data-dir.";
  }
  if (error == std::errc::permission_denied) return "Make it writable, or choose another folder with --data-dir.";
  if (error == std::errc::no_space_on_device) {
    return "Free some space on the disk, or choose another folder with --data-dir.";
  }
  return "Choose another folder with --data-dir, on a disk that can be written to.";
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
  // Made absolute at once, so that a later change of working directory does not move the folders.
  const fs::path root = fs::absolute(folder);
  return {root, root / "cache", root / "applications", root / SETTINGS_FILE};
}

void Folders::EnsureWritable() const {
  std::error_code error;
  fs::create_directories(data, error);
  // Adding a file to a folder takes both write and search permission. create_directories reports
  // no error for a folder that already exists, so this finds a read-only one.
  if (!error && access(data.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
  if (error) Fail("The data folder {} cannot be written to: {}. {}", data.string(), error.message(), RemedyFor(error));
}

}  // namespace loramel
