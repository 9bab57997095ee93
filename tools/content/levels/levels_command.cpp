/*
 * Fills in what the level and saying source files leave open, and writes the file of rude forms
 * for each language. A job works on one file of one language: it reads the sources, lets the
 * picker find seeds and the composer add levels, changes the lines in memory and saves them in one
 * go at the end. Faults do not stop a job; they gather in the shared project, whose list is
 * returned once the jobs have run.
 */
#include "content/levels/levels_command.h"

#include <fmt/ranges.h>

#include "content/levels/level_composer.h"
#include "content/levels/level_curve.h"
#include "content/levels/level_faults.h"
#include "content/levels/rude_forms.h"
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
    // A text that ends in a newline splits into one empty piece too many: "a\nb\n" gives "a", "b"
    // and "". Without it, End() names the last real line and Save() does not add a blank one.
    if (_lines.back().empty()) _lines.pop_back();
  }

  Location End() const { return {_path, static_cast<int>(_lines.size())}; }
  // Locations count lines from 1, the vector from 0. `Replace` keeps the number of lines and
  // `Append` adds behind them, so the locations that were read from the file stay right through
  // all edits.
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

// `squareSeed` is optional: when it is empty it differs from NO_SEED, so a level without a square
// board misses nothing.
bool HasMissingSeed(const LevelSource& level) { return level.seed == NO_SEED || level.squareSeed == NO_SEED; }

bool HasMissingSeed(const SayingSource& saying) {
  return std::ranges::any_of(saying.parts, [](const SayingSource::Part& part) { return part.seed == NO_SEED; });
}

// A line that breaks a rule gets no seed, as the check would refuse it whatever its board. One that has its seeds is
// left alone, and its boards are told of as the check tells of them.
template <class Source>
void PickMissingSeeds(Project& project, const SeedPicker& picker, LevelFaults& rules, Source source, EditedFile& file,
                      bool reseed) {
  const auto report = [&](const std::vector<std::string>& faults) {
    for (const std::string& fault : faults) project.Report(source.location, fault);
    return !faults.empty();
  };
  if (report(rules.OfLine(source))) return;
  // The source is a copy, so the caller's level stays as it was read. Its text is kept before any
  // seed is forgotten, for the comparison below to be with what the file holds.
  const std::string before = source.ToLine();
  if (reseed) picker.ForgetUnfitSeeds(source);
  if (!HasMissingSeed(source)) {
    report(rules.OfBoards(source));
  } else if (!picker.PickSeeds(source, SEEDS_PER_LINE)) {
    report({NoSeedFault(source, SEEDS_PER_LINE)});
  } else if (source.ToLine() != before) {
    file.Replace(source.location, source.ToLine());
  }
}

void CompleteLevelFile(Project& project, const LevelFolder& folder, bool reseed) {
  const SeedPicker picker(folder.ReadRudeWords());
  LevelComposer composer(folder.ReadThemes(), picker, folder.HasSquareLevels(), folder.LanguageCode());
  EditedFile file(folder.File(LevelFolder::LEVELS));
  const std::optional<DawgDictionary> dictionary = BuiltDictionary(folder);
  // The rules get a pointer into `dictionary`, which is declared first and so outlives them;
  // before the first build it is null.
  LevelFaults rules(dictionary ? &*dictionary : nullptr, folder.ReadRudeWords(), folder.LanguageCode());
  // The composer may take any of their words.
  for (const ThemeSource& theme : folder.ReadThemes()) {
    for (const std::string& fault : rules.OfTheme(theme)) project.Report(theme.location, fault);
  }
  // Read before the file is saved, so that the locations count the same lines that `file` holds.
  const std::vector<LevelSource> levels = folder.ReadLevels();
  for (const LevelSource& level : levels) {
    PickMissingSeeds(project, picker, rules, level, file, reseed);
    // The composer follows the written levels in file order, faulty ones too, before it composes
    // the first new one.
    composer.Follow(level);
  }
  // With 3 levels in the file, the first one composed is number 4; a file that has LEVEL_COUNT
  // levels or more gets none.
  for (size_t number = levels.size() + 1; number <= LEVEL_COUNT; ++number) {
    const std::optional<LevelSource> level = composer.ComposeNext();
    if (!level) {
      project.Report(file.End(), fmt::format("No theme makes level {}. Add themes, or words to them.", number));
      break;
    }
    file.Append(level->ToLine());
    composer.Follow(*level);
  }
  // Reached after a failed composition too, so the levels composed until then are kept.
  file.Save();
}

void CompleteSayingFile(Project& project, const LevelFolder& folder, bool reseed) {
  const SeedPicker picker(folder.ReadRudeWords());
  EditedFile file(folder.File(LevelFolder::SAYINGS));
  const std::optional<DawgDictionary> dictionary = BuiltDictionary(folder);
  LevelFaults rules(dictionary ? &*dictionary : nullptr, folder.ReadRudeWords(), folder.LanguageCode());
  for (const SayingSource& saying : folder.ReadSayings())
    PickMissingSeeds(project, picker, rules, saying, file, reseed);
  file.Save();
}

}  // namespace

std::vector<std::string> CompleteLevels(const ProjectFolders& folders, bool reseed) {
  // Lives until the function returns, and so through all jobs, in which BuiltDictionary asks
  // Resources::Get().
  const Resources resources(folders.resources);
  Project project(folders);
  for (const LevelFolder& folder : LevelFolder::FindAll(project)) {
    // The folder is captured by value, as the loop's variable is gone when the job runs later. The
    // two jobs of a folder save different files, so neither overwrites the other's work.
    project.AddJob([&project, folder, reseed] { CompleteLevelFile(project, folder, reseed); });
    project.AddJob([&project, folder, reseed] { CompleteSayingFile(project, folder, reseed); });
  }
  project.RunJobs();
  return project.ProblemList();
}

std::vector<std::string> WriteRudeForms(const ProjectFolders& folders) {
  Project project(folders);
  for (const LevelFolder& folder : LevelFolder::FindAll(project)) {
    project.AddJob([&project, folder] {
      WriteFileAtomically(folder.File(LevelFolder::RUDE_FORMS).path,
                          RudeForms::Write(RudeForms::Resolve(project, folder)));
    });
  }
  project.RunJobs();
  return project.ProblemList();
}

}  // namespace loramel
