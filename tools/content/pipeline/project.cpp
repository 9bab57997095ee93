#include "content/pipeline/project.h"

namespace loramel {

namespace {

constexpr std::string_view CONTENT_FOLDER = "content";

}  // namespace

SourceFile Project::Source(std::string_view file) const {
  return {_folders.root / CONTENT_FOLDER / file, std::filesystem::path(file).stem()};
}

std::vector<SourceFile> Project::Sources(std::string_view folder, std::string_view extension) const {
  return FindSources(_folders.root / CONTENT_FOLDER / folder, extension);
}

}  // namespace loramel
