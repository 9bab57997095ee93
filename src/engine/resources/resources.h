#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/current.h"

namespace loramel {

// The built resources, addressed by their path below the resource folder ("RCDefaults", "Levels/enLevels").
class Resources : public Current<Resources> {
 public:
  // share/loramel beside the folder of the running program.
  static std::filesystem::path DefaultFolder();

  explicit Resources(std::filesystem::path folder = DefaultFolder()) : _folder(std::move(folder)) {}

  std::filesystem::path PathOf(std::string_view name) const { return _folder / name; }
  bool Exists(std::string_view name) const;
  std::optional<std::string> TryRead(std::string_view name) const;
  // Throws, naming the resource, when it is missing.
  std::string Read(std::string_view name) const;

 private:
  std::filesystem::path _folder;
};

}  // namespace loramel
