#pragma once

#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/error.h"

namespace loramel {

// A place in a source file. Lines count from 1.
struct Location {
  std::filesystem::path file;
  int line = 1;

  // The place of a byte of the file's text.
  static Location Of(const std::filesystem::path& file, std::string_view text, size_t offset);

  // "file:line", the form that editors jump to.
  std::string ToString() const;
};

// An error whose message already starts with its place.
class LocatedError : public Error {
 public:
  using Error::Error;
};

// Ends the running job with a problem at that place.
[[noreturn]] void FailAt(const Location& location, std::string_view message);

// What is wrong with the content, gathered from every thread so that one run shows all of it.
class Problems {
 public:
  void Add(const Location& location, std::string_view message);
  void Add(std::string message);

  // Sorted, and each problem once however many jobs met it.
  std::vector<std::string> List() const;

 private:
  mutable std::mutex _mutex;
  std::set<std::string> _messages;
};

}  // namespace loramel
