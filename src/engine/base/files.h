#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace loramel {

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Makes the folder if need be. Readers see the old file or the whole new one, never a mix. Throws when it fails.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// A new empty folder that is removed again with everything in it.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

}  // namespace loramel
