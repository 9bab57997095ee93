#pragma once

#include <filesystem>

#include "engine/base/json.h"

namespace loramel {

// A file of JSON lines, each stamped with the time. When it is full it becomes "<name>.1" and a new one begins, so
// there are never more than two. A line that cannot be written is lost without a word: crash reports go here too.
class Journal {
 public:
  static constexpr uintmax_t MAX_BYTES = 1 << 20;

  explicit Journal(std::filesystem::path file) : _file(std::move(file)) {}

  void Append(Json entry) const;

 private:
  std::filesystem::path _file;
};

}  // namespace loramel
