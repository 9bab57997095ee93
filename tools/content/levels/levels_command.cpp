#include "content/levels/levels_command.h"

#include <fmt/ranges.h>

#include "content/levels/level_composer.h"
#include "content/levels/level_curve.h"
#include "content/levels/level_rules.h"
#include "content/levels/word_rules.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/resources/resources.h"
#include "wordsearch/dictionary/dawg_dictionary.h"
#include "wordsearch/dictionary/dictionary_service.h"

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

// The built dictionary, which is missing only before the first build. The build looks words up in any case.
std::optional<DawgDictionary> BuiltDictionary(const LevelFolder& folder) {
  const std::string resource = DictionaryService::ResourceName(folder.LanguageCode());
  if (!Resources::Get().Exists(resource)) return std::nullopt;
  return DawgDictionary::LoadFromResources(resource);
}

// The words of each board of the line, which no seed can mend.
std::vector<std::string> FaultsOf(const LevelSource& level, const DawgDictionary* dictionary) {
  std::vector<std::string> faults = WordFaults(level.Texts(), dictionary);
  std::ranges::move(WordFaults(level.Opposites(), dictionary), std::back_inserter(faults));
  return faults;
}

std::vector<std::string> FaultsOf(const SayingSource& saying, const DawgDictionary* dictionary) {
  std::vector<std::string> faults;
  for (const SayingSource::Part& part : saying.parts)
    std::ranges::move(WordFaults(part.words, dictionary), std::back_inserter(faults));
  return faults;
}

template <class Source>
void PickMissingSeeds(Project& project, const SeedPicker& picker, const DawgDictionary* dictionary, Source source,
                      EditedFile& file) {
  const std::string before = source.ToLine();
  const std::vector<std::string> faults = FaultsOf(source, dictionary);
  if (!faults.empty()) {
    for (const std::string& fault : faults) project.Report(source.location, fault);
  } else if (!picker.PickSeeds(source, SEEDS_PER_LINE)) {
    project.Report(source.location, "No seed gives these words a board of the right shape.");
  } else if (source.ToLine() != before) {
    file.Replace(source.location, source.ToLine());
  }
}

void CompleteLevelFile(Project& project, const LevelFolder& folder) {
  const SeedPicker picker(folder.ReadRudeWords());
  LevelComposer composer(folder.ReadThemes(), picker, folder.HasSquareLevels());
  EditedFile file(folder.File(LevelFolder::LEVELS));
  const std::optional<DawgDictionary> dictionary = BuiltDictionary(folder);
  const std::vector<LevelSource> levels = folder.ReadLevels();
  if (std::ssize(levels) > LEVEL_COUNT) CheckLevelCount(project, folder, levels);
  for (const LevelSource& level : levels) {
    PickMissingSeeds(project, picker, dictionary ? &*dictionary : nullptr, level, file);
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
  const std::optional<DawgDictionary> dictionary = BuiltDictionary(folder);
  for (const SayingSource& saying : folder.ReadSayings())
    PickMissingSeeds(project, picker, dictionary ? &*dictionary : nullptr, saying, file);
  file.Save();
}

}  // namespace

std::vector<std::string> CompleteLevels(const ProjectFolders& folders) {
  const Resources resources(folders.resources);
  Project project(folders);
  for (const LevelFolder& folder : LevelFolder::FindAll(project)) {
    project.AddJob([&project, folder] { CompleteLevelFile(project, folder); });
    project.AddJob([&project, folder] { CompleteSayingFile(project, folder); });
  }
  project.RunJobs();
  return project.ProblemList();
}

}  // namespace loramel
