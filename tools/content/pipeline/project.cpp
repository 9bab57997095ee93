/*
 * Finds the sources below content/ and opens the fonts once for all threads.
 */
#include "content/pipeline/project.h"

#include "content/checks/font_coverage.h"

namespace loramel {

namespace {

constexpr std::string_view CONTENT_FOLDER = "content";

}  // namespace

Project::Project(ProjectFolders folders) : _folders(std::move(folders)), _cache(_folders.cache) {}

// Stands here because unique_ptr needs the whole FontCoverage to delete it, and the header only
// declares that class.
Project::~Project() = default;

const FontCoverage& Project::Fonts() {
  // Other callers wait until the fonts are open. If opening them throws, the next caller tries
  // again.
  std::call_once(_fontsOpened, [this] { _fonts = std::make_unique<FontCoverage>(*this); });
  return *_fonts;
}

SourceFile Project::Source(std::string_view file) const {
  return {_folders.root / CONTENT_FOLDER / file, std::filesystem::path(file).stem()};
}

std::vector<SourceFile> Project::Sources(std::string_view folder, std::string_view extension) const {
  return FindSources(_folders.root / CONTENT_FOLDER / folder, extension);
}

}  // namespace loramel
