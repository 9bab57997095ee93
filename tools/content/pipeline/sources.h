#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/pipeline/problems.h"

namespace YAML {
class Node;
}

namespace loramel {

// A file that a person edits.
struct SourceFile {
  std::filesystem::path path;
  // The path below the folder that was searched, without the extension: "ui/plate".
  std::string name;

  // These throw, naming file and line, when the file is missing or malformed.
  std::string Read() const;
  YAML::Node ReadYaml() const;

  Location At(const YAML::Node& node) const;
};

// The files at any depth below a folder, sorted by name. `extension` has its dot; without one, every file is listed.
std::vector<SourceFile> FindSources(const std::filesystem::path& folder, std::string_view extension = {});

}  // namespace loramel
