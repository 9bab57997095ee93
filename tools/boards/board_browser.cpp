/*
 * Lets a user browse the boards that seeds give for one level or daily part. The constructor loads
 * the built levels and the words of their source files; Generate then picks a level or, for the
 * same level, grades a further run of seeds. Grading keeps figures and seeds rather than boards,
 * so CurrentBoard makes a board again from its seed. A change to the strategy or the diagonal rule
 * therefore discards the grading, while a change of filter just resets the positions.
 */
#include "boards/board_browser.h"

#include <fmt/ranges.h>

#include "content/levels/level_sources.h"
#include "engine/base/error.h"
#include "wordsearch/generator/order_by_longest.h"
#include "wordsearch/levels/level_data_parser.h"

namespace loramel {
namespace {

// The words are the dictionary's already, since the levels were built; only the boards are left to judge.
LevelFaults RulesOf(std::string_view languageCode, const std::filesystem::path& projectRoot) {
  const Project project({.root = projectRoot});
  return {nullptr, LevelFolder(project, std::string(languageCode)).ReadRudeWords(), languageCode};
}

// Takes a copy, so the caller's order stays as it is. StaleWords compares lists that have both
// gone through here, so a mere change of order does not count as a difference.
std::vector<std::string> Sorted(std::vector<std::string> words) {
  std::ranges::sort(words);
  return words;
}

std::string DescribeLimits(bool isDaily) {
  const AcceptanceLimits& limits = isDaily ? DAILY_PART_LIMITS : NORMAL_LEVEL_LIMITS;
  const std::string shape =
      fmt::format("between {} and {} times as tall as they are wide", limits.minBoardRatio, limits.maxBoardRatio);
  // The numbers above come from the limits, but this clause is fixed text. It has to be changed by
  // hand if NORMAL_LEVEL_LIMITS comes to allow backward words.
  return isDaily ? shape : shape + ", with no word reading backwards";
}

}  // namespace

// Members are initialised in the order of their declaration, so _strategy must be declared before
// _levelGenerator, which reads it.
BoardBrowser::BoardBrowser(std::string_view languageCode, bool isDaily, const std::filesystem::path& projectRoot)
    : _isDaily(isDaily),
      _rules(RulesOf(languageCode, projectRoot)),
      _strategy(isDaily ? LevelGeneratorStrategyEnum::DAILY : LevelGeneratorStrategyEnum::DEFAULT),
      _levelGenerator(GetStrategy(_strategy)) {
  if (isDaily) {
    _dailyLevels = LevelDataParser::GetGeneratorDailyLevels(languageCode);
  } else {
    _levels = LevelDataParser::GetGeneratorLevels(languageCode);
  }
  ReadSourceWords(languageCode, projectRoot);
}

void BoardBrowser::ReadSourceWords(std::string_view languageCode, const std::filesystem::path& projectRoot) {
  const LevelFolder folder(Project({.root = projectRoot}), std::string(languageCode));
  // Used for messages alone, hence relative to the project; the reading itself goes through
  // folder, which knows the root.
  _sourceFile = std::filesystem::path("content/levels") / languageCode / (_isDaily ? folder.SAYINGS : folder.LEVELS);
  try {
    if (_isDaily) {
      for (const SayingSource& saying : folder.ReadSayings()) {
        // The parts of all puzzles go into one flat list. StaleWords finds them again by
        // arithmetic that counts on two parts to a puzzle.
        for (const SayingSource::Part& part : saying.parts) _sourceWords.push_back(Sorted(part.words));
      }
    } else {
      for (const LevelSource& level : folder.ReadLevels()) _sourceWords.push_back(Sorted(level.Texts()));
    }
  } catch (const std::exception& error) {
    // A source that cannot be read does not stop the browser, because the built levels are already
    // loaded. StaleWords passes the message on.
    _sourceMistake = error.what();
  }
}

bool BoardBrowser::Generate(int levelNumber, int dailyPart) {
  // FindLevel fails on a bad number before any member changes, so the level shown until then stays
  // current.
  const LevelData* level = &FindLevel(levelNumber, dailyPart);
  // Levels are told apart by address. The pointer leads into _levels or _dailyLevels, so those
  // vectors must not be changed after construction.
  const bool isAnotherLevel = std::exchange(_currentLevel, level) != level;
  _currentNumber = levelNumber;
  _currentPart = dailyPart;
  // Number and part are set above because grading reads _currentNumber. The same level again adds
  // a run to what is there; another one starts from nothing. The result tells the caller which of
  // the two happened.
  isAnotherLevel ? StartOver() : GenerateBulkLevel();
  return isAnotherLevel;
}

const LevelData& BoardBrowser::FindLevel(int levelNumber, int dailyPart) const {
  const auto count = _isDaily ? std::ssize(_dailyLevels) : std::ssize(_levels);
  if (levelNumber < 1 || levelNumber > count) Fail("The levels run from 1 to {}.", count);
  if (!_isDaily) return _levels[levelNumber - 1];
  const DailyLevelData& parts = _dailyLevels[levelNumber - 1];
  // Any part other than 1 means the second; StaleWords reads _currentPart the same way.
  return dailyPart == 1 ? parts.first : parts.second;
}

std::vector<std::string> BoardBrowser::Words() const {
  if (!_currentLevel) return {};
  std::vector<std::string> words = _currentLevel->GetWords();
  OrderByLongest(words);
  return words;
}

void BoardBrowser::SetStrategy(LevelGeneratorStrategyEnum strategy) {
  _strategy = strategy;
  _levelGenerator.SetLevelGeneratorStrategy(GetStrategy(strategy));
  // Boards graded under the old strategy would come out differently from the same seeds. Nothing
  // is graded anew here, unlike in AllowAdjacentDiagonalWords, so WhyNone stays silent until the
  // next Generate.
  Forget();
}

void BoardBrowser::AllowAdjacentDiagonalWords(bool allow) {
  _generationInput.allowAdjacentDiagonalWords = allow;
  StartOver();
}

void BoardBrowser::SetFilter(const BoardFilter& filter) {
  if (filter == _filter) return;
  _filter = filter;
  // The positions count within the filtered lists and would point at other boards, or past the
  // end, under a new filter. An equal filter returns early and keeps the user's place.
  _currentDisplayIndexes = {};
}

std::optional<CreatedLevel> BoardBrowser::CurrentBoard(BoardTypes type) {
  const std::vector<FilterInfo> passing = Passing(type);
  if (passing.empty()) return std::nullopt;
  _generationInput.seed = passing[Index(type)].seed;
  // Not recursive, since another seed would show a board other than the graded one. _currentLevel
  // is set here, because boards are graded for a current level alone.
  return _levelGenerator.GenerateLevel(_currentLevel->GetWords(), _generationInput, /*recursive=*/false);
}

bool BoardBrowser::Move(BoardTypes type, bool forward) {
  const int index = Index(type) + (forward ? 1 : -1);
  // At either end the position stays put: with three boards, a step forward from index 2 gives
  // false.
  if (index < 0 || index >= Count(type)) return false;
  _currentDisplayIndexes[static_cast<size_t>(type)] = index;
  return true;
}

std::vector<FilterInfo> BoardBrowser::Passing(BoardTypes type) const {
  std::vector<FilterInfo> passing = _boards.Of(type);
  std::erase_if(passing, [this](const FilterInfo& info) { return !_filter.IsSatisfiedBy(info); });
  return passing;
}

std::optional<std::string> BoardBrowser::WhyNone() const {
  if (!_currentLevel || !_isGraded) return std::nullopt;
  for (size_t type = 0; type < BOARD_TYPE_COUNT; ++type) {
    // Asks the unfiltered lists, so boards that are merely hidden by the filter give no reason
    // here.
    if (!_boards.Of(static_cast<BoardTypes>(type)).empty()) return std::nullopt;
  }
  if (_refusedCount > 0) {
    return fmt::format("None of the {} boards that these seeds make serves the level as the check wants. The first: {}",
                       _refusedCount, _firstRefusal);
  }
  return fmt::format(
      "None of these seeds makes a board {}. Press Generate for more, or write \"?\" for the level's seed and let "
      "loramel-content levels pick one.",
      DescribeLimits(_isDaily));
}

std::optional<std::string> BoardBrowser::StaleWords() const {
  if (!_currentLevel) return std::nullopt;
  constexpr std::string_view THESE =
      "these words are those of the last build that passed. Build again once the "
      "content check passes.";
  if (!_sourceMistake.empty())
    return fmt::format("{} cannot be read ({}), so {}", _sourceFile.string(), _sourceMistake, THESE);
  // Part 2 of puzzle 3 is at 2 * 2 + 1 = 5, and level 3 is at 2.
  const size_t index = _isDaily ? 2 * (_currentNumber - 1) + (_currentPart == 1 ? 0 : 1) : _currentNumber - 1;
  const std::string what = _isDaily ? fmt::format("part {} of puzzle {}", _currentPart == 1 ? 1 : 2, _currentNumber)
                                    : fmt::format("level {}", _currentNumber);
  if (index >= _sourceWords.size()) return fmt::format("{} has no {} now, and {}", _sourceFile.string(), what, THESE);
  if (_sourceWords[index] == Sorted(_currentLevel->GetWords())) return std::nullopt;
  return fmt::format("{} gives {} other words ({}), and {}", _sourceFile.string(), what,
                     fmt::join(_sourceWords[index], " "), THESE);
}

void BoardBrowser::GenerateBulkLevel() {
  // _generationInput outlives the level, so the ratio is copied anew for each run.
  _generationInput.firstLetterRatio = _currentLevel->firstLetterRatio;
  const auto serves = [this](const CreatedLevel& board) {
    const std::vector<std::string> faults =
        _isDaily ? _rules.OfDailyBoard(board.usedSeed, board)
                 : _rules.OfBoard(_currentNumber, _currentLevel->GetOppositeWords(), board.usedSeed, board);
    if (faults.empty()) return true;
    // The count goes on over later runs until Forget, but just the first refusal keeps its text
    // for WhyNone.
    if (_refusedCount++ == 0) _firstRefusal = faults.front();
    return false;
  };
  _boards.GenerateBulkLevel(_levelGenerator, _currentLevel->GetWords(), _generationInput,
                            _isDaily ? DAILY_PART_LIMITS : NORMAL_LEVEL_LIMITS, serves);
  _isGraded = true;
}

// Drops all that came from grading and leaves the choices alone: level, filter, strategy and
// generation input.
void BoardBrowser::Forget() {
  _boards = {};
  _currentDisplayIndexes = {};
  _refusedCount = 0;
  _firstRefusal.clear();
  _isGraded = false;
}

void BoardBrowser::StartOver() {
  Forget();
  // Without a level there is nothing to grade, so a setting may be changed before the first
  // Generate.
  if (_currentLevel) GenerateBulkLevel();
}

}  // namespace loramel
