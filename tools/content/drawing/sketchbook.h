#pragma once

#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <map>
#include <string>

#include "content/drawing/paints.h"
#include "content/pipeline/sources.h"

namespace loramel {

// The named shapes and colours of some drawing files (docs/drawings.md). A later file replaces what earlier ones
// gave the same name, also where an earlier shape uses it: that is how one pot takes each flower's pattern.
class Sketchbook {
 public:
  struct Entry {
    YAML::Node value;
    std::filesystem::path file;
  };

  explicit Sketchbook(const std::vector<SourceFile>& files);

  const Entry& Get(std::string_view name) const;
  const Palette& Colors() const { return _colors; }

 private:
  std::map<std::string, Entry, std::less<>> _entries;
  Palette _colors;
};

}  // namespace loramel
