/*
 * Gathers messages from many threads in a sorted set, and puts file and line in front of those
 * that have a place.
 */
#include "content/pipeline/problems.h"

#include <algorithm>

namespace loramel {

Location Location::Of(const std::filesystem::path& file, std::string_view text, size_t offset) {
  return {file, 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'))};
}

std::string Location::ToString() const { return fmt::format("{}:{}", file.string(), line); }

void FailAt(const Location& location, std::string_view message) {
  throw LocatedError(fmt::format("{}: {}", location.ToString(), message));
}

void Problems::Add(const Location& location, std::string_view message) {
  // Leaves the locking to the other Add, since one thread cannot take this mutex twice.
  Add(fmt::format("{}: {}", location.ToString(), message));
}

void Problems::Add(std::string message) {
  const std::scoped_lock lock(_mutex);
  _messages.insert(std::move(message));
}

std::vector<std::string> Problems::List() const {
  const std::scoped_lock lock(_mutex);
  return {_messages.begin(), _messages.end()};
}

}  // namespace loramel
