#include "content/levels/levels_command.h"

#include <fmt/ranges.h>

#include "content/levels/level_composer.h"
#include "content/levels/level_curve.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"

namespace loramel {

namespace {

// An author chose these words, so they are worth a longer search than the composer's own.
constexpr int SEEDS_PER_LINE = 200000;

// A source file in which single lines are replaced and added.
class EditedFile {
 public:
  explicit EditedFile(const SourceFile& file) : _path(file.path), _lines(Split(file.Read(), "\n")) {
    if (_lines.back().empty()) _lines.pop_back();
  }

  Location End() const { return {_path, static_cast<int>(_lines.size())}; }
  void Replace(const Location& location, std::string line) { _lines.at(location.line - 1) = std::move(line); }
  void Append(std::string line) { _lines.push_back(std::move(line)); }
  void Save() const { WriteFileAtomically(_path, fmt::format("{}\n", fmt::join(_lines, "\n"))); }

 private:
  std::filesystem::path _path;
  std::vector<std::string> _lines;
};

template <class Source>
void PickMissingSeeds(Project& project, const SeedPicker& picker, Source source, EditedFile& file) {
  const std::string before = source.ToLine();
  if (!picker.PickSeeds(source, SEEDS_PER_LINE)) {
    project.Report(source.location, "No seed gives these words a board of the right shape.");
  } else if (source.ToLine() != before) {
    file.Replace(source.location, source.ToLine());
  }
}

void CompleteLevelFile(Project& project, const LevelFolder& folder) {
  const SeedPicker picker(folder.ReadRudeWords());
  LevelComposer composer(folder.ReadThemes(), picker, folder.HasSquareLevels());
  EditedFile file(folder.File(LevelFolder::LEVELS));
  const std::vector<LevelSource> levels = folder.ReadLevels();
  for (const LevelSource& level : levels) {
    PickMissingSeeds(project, picker, level, file);
    composer.Follow(level);
  }
  for (size_t number = levels.size() + 1; number <= LEVEL_COUNT; ++number) {
    const std::optional<LevelSource> level = composer.ComposeNext();
    if (!level) {
      project.Report(file.End(), fmt::format("No theme makes level {}. Add themes, or words to them.", number));
      break;
    }
    file.Append(level->ToLine());
    composer.Follow(*level);
  }
  file.Save();
}

void CompleteSayingFile(Project& project, const LevelFolder& folder) {
  const SeedPicker picker(folder.ReadRudeWords());
  EditedFile file(folder.File(LevelFolder::SAYINGS));
  for (const SayingSource& saying : folder.ReadSayings()) PickMissingSeeds(project, picker, saying, file);
  file.Save();
}

}  // namespace

std::vector<std::string> CompleteLevels(const ProjectFolders& folders) {
  Project project(folders);
  for (const LevelFolder& folder : LevelFolder::FindAll(project)) {
    project.AddJob([&project, folder] { CompleteLevelFile(project, folder); });
    project.AddJob([&project, folder] { CompleteSayingFile(project, folder); });
  }
  project.RunJobs();
  return project.ProblemList();
}

}  // namespace loramel
