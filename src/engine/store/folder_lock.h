#pragma once

#include <filesystem>

namespace loramel {

// Keeps every other game out of a data folder. The system lifts the lock when the process ends, however it ends.
class FolderLock {
 public:
  // Makes the folder if need be. Throws a message for the player when it is taken or cannot be written.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int _descriptor;
};

}  // namespace loramel
