/*
 * Finds and reads files below one resource folder.
 */
#include "engine/resources/resources.h"

#include "engine/base/error.h"
#include "engine/base/files.h"

namespace loramel {

std::filesystem::path Resources::DefaultFolder() {
  // A program at /opt/game/bin/run gives /opt/game/share/loramel; read_symlink throws if the link
  // cannot be read.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "loramel";
}

bool Resources::Exists(std::string_view name) const {
  // With the error code, a failing file query answers false instead of throwing.
  std::error_code ignored;
  return std::filesystem::is_regular_file(PathOf(name), ignored);
}

std::optional<std::string> Resources::TryRead(std::string_view name) const { return ReadFile(PathOf(name)); }

std::string Resources::Read(std::string_view name) const {
  auto bytes = TryRead(name);
  if (!bytes) Fail("The resource \"{}\" is missing from {}.", name, _folder.string());
  return std::move(*bytes);
}

}  // namespace loramel
