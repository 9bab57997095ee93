#pragma once

#include <filesystem>

#include "content/levels/level_faults.h"
#include "wordsearch/generator/board_grading.h"
#include "wordsearch/levels/level_data.h"

namespace loramel {

// The boards that one level's words can make, and which of each type the designer is looking at. It offers only boards
// that the content check would let the level ship with, judged by the same rules and the language's list of rude
// words under the project's content/.
class BoardBrowser {
 public:
  // Throws when the language has no levels, or the project no list of its rude words.
  BoardBrowser(std::string_view languageCode, bool isDaily, const std::filesystem::path& projectRoot);

  bool IsDaily() const { return _isDaily; }

  // Grades another run of seeds, or the first for a level other than the last, and then answers true. Levels count
  // from 1, and only a daily level minds the part. Throws when there is no such level.
  bool Generate(int levelNumber, int dailyPart);
  // Longest first. Empty before the first run.
  std::vector<std::string> Words() const;

  LevelGeneratorStrategyEnum Strategy() const { return _strategy; }
  // Under other rules a seed makes another board, so the boards graded so far are dropped. The next `Generate` grades
  // the level again from its first seed.
  void SetStrategy(LevelGeneratorStrategyEnum strategy);
  // This one starts the level's grading over at once.
  void AllowAdjacentDiagonalWords(bool allow);

  // Goes back to the first board of every type, unless the filter stays as it was.
  void SetFilter(const BoardFilter& filter);
  const BoardFilter& Filter() const { return _filter; }

  // These know only the boards that pass the filter.
  int Count(BoardTypes type) const { return static_cast<int>(Passing(type).size()); }
  int Index(BoardTypes type) const { return _currentDisplayIndexes[static_cast<size_t>(type)]; }
  std::optional<CreatedLevel> CurrentBoard(BoardTypes type);
  // False at either end.
  bool Move(BoardTypes type, bool forward);

  // Why no type has a board, filter or not, in a sentence that says what to do; nothing once some board serves, or
  // before the first run.
  std::optional<std::string> WhyNone() const;
  // The words come from the last build that passed, while the rules come from content/. Said when content/ gives the
  // level other words, or cannot be read: then a content mistake kept the build from bringing the words up to date.
  std::optional<std::string> StaleWords() const;

 private:
  void ReadSourceWords(std::string_view languageCode, const std::filesystem::path& projectRoot);
  const LevelData& FindLevel(int levelNumber, int dailyPart) const;
  std::vector<FilterInfo> Passing(BoardTypes type) const;
  void GenerateBulkLevel();
  void Forget();
  void StartOver();

  bool _isDaily;
  std::vector<LevelData> _levels;
  std::vector<DailyLevelData> _dailyLevels;
  const LevelData* _currentLevel = nullptr;
  int _currentNumber = 0;
  int _currentPart = 1;

  // The words that content/ gives each level, or each daily part in turn, as the board has them; or why it cannot be
  // read.
  std::filesystem::path _sourceFile;
  std::vector<std::vector<std::string>> _sourceWords;
  std::string _sourceMistake;

  LevelFaults _rules;
  // Of the boards within the limits that the rules turned down, with the first one's reason.
  int _refusedCount = 0;
  std::string _firstRefusal;
  // Whether a run of seeds has been graded since the boards were last dropped.
  bool _isGraded = false;

  LevelGeneratorStrategyEnum _strategy;
  LevelGenerator _levelGenerator;
  LevelGenerationInput _generationInput;
  GradedBoards _boards;
  BoardFilter _filter;
  std::array<int, BOARD_TYPE_COUNT> _currentDisplayIndexes{};
};

}  // namespace loramel
