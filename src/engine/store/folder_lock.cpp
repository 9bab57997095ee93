/*
 * Makes the data folder, opens a file in it and asks for an exclusive flock on that file, which
 * lasts until the descriptor is closed.
 */
#include "engine/store/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/error.h"

namespace loramel {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    Fail("The data folder {} cannot be made: {}. Make room for it, and start the game again.", folder.string(),
         error.message());
  }

  const std::filesystem::path lock = folder / "lock";
  // A file left by an earlier run does no harm, since the lock counts and not the file. O_CLOEXEC
  // keeps the descriptor from programs that the game starts, which could otherwise hold the lock
  // after it has ended.
  _descriptor = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (_descriptor < 0 && errno == EISDIR) {
    Fail(
        "The file {} that keeps a second game away is a directory. Move it out of the folder, and start the game "
        "again.",
        lock.string());
  }
  if (_descriptor < 0) {
    Fail("The data folder {} cannot be written: {}. Make it writable, and start the game again.", folder.string(),
         std::strerror(errno));
  }

  if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // The destructor does not run when the constructor throws, so the descriptor is closed here.
    close(_descriptor);
    Fail("The game is already running with the data folder {}. Go on in its window, or close it first.",
         folder.string());
  }
}

FolderLock::~FolderLock() { close(_descriptor); }

}  // namespace loramel
