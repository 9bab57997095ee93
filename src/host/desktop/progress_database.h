#pragma once

#include <filesystem>
#include <string_view>

#include "engine/web/web_client.h"

namespace loramel {

// The game server's three endpoints over one JSON file of progress records by account. The game answers itself with
// it when no server is set, and `loramel-server` serves it over HTTP.
class ProgressDatabase {
 public:
  explicit ProgressDatabase(const std::filesystem::path& folder) : _file(folder / "cloud_saves.json") {}

  // A file that cannot be read or written is left as it is and answered with "DB error".
  WebResponse Handle(std::string_view endpoint, std::string_view form) const;

 private:
  std::filesystem::path _file;
};

}  // namespace loramel
