/*
 * Reads and replaces whole files and keeps scratch folders. A write goes to a draft beside the
 * target, which is then renamed over it, so a failed write leaves the old file in place.
 */
#include "engine/base/files.h"

#include <unistd.h>

#include <atomic>
#include <cstring>
#include <fstream>

#include "engine/base/error.h"

namespace loramel {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  static std::atomic<unsigned> draftCount = 0;
  // The process id and the counter keep writers in several processes or threads from sharing a
  // draft. Being in the target's folder lets the rename stay within one file system.
  const fs::path draft = fmt::format("{}.{}-{}.tmp", path.string(), getpid(), draftCount++);

  std::error_code error;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
  std::ofstream file(draft, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes, so a late write error shows in the stream before the rename.
  file.close();
  if (file && std::rename(draft.c_str(), path.c_str()) == 0) return;

  // Taken before the removal below, which may change errno.
  const std::string cause = std::strerror(errno);
  fs::remove(draft, error);
  Fail("Cannot write {}: {}", path.string(), cause);
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = fs::temp_directory_path() / "loramel-XXXXXX";
  if (!mkdtemp(pattern.data())) Fail("Cannot make a temporary folder: {}", std::strerror(errno));
  _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(_path, ignored);
}

}  // namespace loramel
