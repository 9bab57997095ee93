/*
 * Finds source files below a folder and reads them as text or YAML. FindSources gives each file a
 * path and a name, and the reading methods turn a failure into an error at that path.
 */
#include "content/pipeline/sources.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>

#include "engine/base/files.h"

namespace loramel {

namespace fs = std::filesystem;

std::string SourceFile::Read() const {
  auto bytes = ReadFile(path);
  if (!bytes) FailAt({path}, "the file cannot be read");
  return std::move(*bytes);
}

YAML::Node SourceFile::ReadYaml() const {
  try {
    return YAML::Load(Read());
  } catch (const YAML::Exception& error) {
    FailAt({path, error.mark.line + 1}, error.msg);
  }
}

Location SourceFile::At(const YAML::Node& node) const { return {path, node ? node.Mark().line + 1 : 1}; }

std::vector<SourceFile> FindSources(const fs::path& folder, std::string_view extension) {
  std::vector<SourceFile> sources;
  if (!fs::is_directory(folder)) return sources;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const fs::path& path = entry.path();
    const bool isHidden = path.filename().string().starts_with('.');
    if (!entry.is_regular_file() || isHidden || !path.native().ends_with(extension)) continue;
    sources.push_back({path, path.lexically_relative(folder).replace_extension().string()});
  }
  // A directory is walked in no fixed order, so sorting keeps the result the same between runs.
  std::ranges::sort(sources, {}, &SourceFile::name);
  return sources;
}

}  // namespace loramel
