#pragma once

#include <filesystem>

namespace loramel {

// Every place that the game writes to.
struct Folders {
  // The player's progress and the files of the outside services.
  std::filesystem::path data;
  // Downloads, which can be fetched again.
  std::filesystem::path cache;
  // Where the desktop looks for application entries.
  std::filesystem::path applications;
  std::filesystem::path settingsFile;

  // By the XDG base directory rules. Throws when the environment names no home.
  static Folders OfUser();
  // All inside one folder.
  static Folders Under(const std::filesystem::path& folder);

  // Throws, naming the folder, when the data folder cannot be made or written to.
  void EnsureWritable() const;
};

}  // namespace loramel
