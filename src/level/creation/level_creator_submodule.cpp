#include "level/creation/level_creator_submodule.h"

#include <algorithm>

#include "core/localization/devad_localization.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/services/service_locator.h"
#include "economy/schedule/level_event_service.h"
#include "platform/ab_switches.h"
#include "wordsearch/dictionary/dictionary_service.h"
#include "wordsearch/generator/level_generator.h"
#include "wordsearch/levels/json_level_loader.h"
#include "wordsearch/levels/level_data_parser.h"
#include "wordsearch/levels/level_generator_conversions.h"

namespace loramel {
namespace {

constexpr int SQUARE_FILLS_TO_TRY = 200;

// Where the data lists a word twice, its last entry counts.
void DescribeWords(Level& level, const LevelData& data) {
  const std::vector<std::string> texts = data.GetWords();
  // Empty when the level uses its whole row.
  const std::vector<int>& usedIndexes = data.GetUsedWordIndexes();
  for (const auto& word : level.words) {
    for (size_t i = 0; i < texts.size(); ++i) {
      if (texts[i] != word->word) continue;
      word->wordIndex = usedIndexes.empty() ? static_cast<int>(i) : usedIndexes[i];
      if (i < data.wordTypeArray.size()) word->wordType = data.wordTypeArray[i];
      if (i < data.GetOppositeWords().size()) word->oppositeWord = data.GetOppositeWords()[i];
    }
  }
}

bool IsHidden(const std::shared_ptr<Word>& word) { return word->wordType != WordType::NORMAL; }

void PutKeyWordFirst(Level& level) {
  const auto keyWord = std::ranges::find_if(level.words, IsHidden);
  if (keyWord == level.words.end()) {
    Fail("KEY_WORD level requires at least one non-NORMAL word. playerLevel={}, seed={}, theme={}", level.level,
         level.seed, level.levelTheme);
  }
  (*keyWord)->isKeyWord = true;
  std::iter_swap(keyWord, level.words.begin());
}

LevelType GetLevelType(const Level& level, bool hasOppositeWords) {
  if (hasOppositeWords) return LevelType::OPPOSITE;
  const auto isAllHidden = [](const auto& word) { return word->wordType == WordType::ALL_HIDDEN; };
  if (std::ranges::all_of(level.words, isAllHidden)) return LevelType::BONUS;
  return std::ranges::any_of(level.words, IsHidden) ? LevelType::HARD : LevelType::NORMAL;
}

Level CreateLevelFromJson(int levelNumber) {
  const JsonLevelEntry& entry = JsonLevelLoader::GetCurrentLevel();
  LevelData data = entry.ToLevelData();
  data.levelType = ParseLevelType(entry.lt);
  return LevelCreatorSubmodule::InitializeLevel(CreateSquareBoard(entry, LevelDataParser::GetLevelIndex()), data,
                                                levelNumber);
}

Level BuildCurrentLevel(int levelNumber) {
  // Reading the data also settles the level order, which the vertical layout's seed rests on.
  const LevelData data = LevelDataParser::GetCurrentLevelData(DevadLocalization::GetLanguageCode());
  if (BoardOrientationABManager::IsVerticalLayout()) return CreateLevelFromJson(levelNumber);
  return LevelCreatorSubmodule::InitializeLevel(GenerateBoard(data, DEFAULT_STRATEGY), data, levelNumber);
}

}  // namespace

// A seed that makes no board must not lock the player out, so the seeds after it are tried: always the same ones, which
// keeps the level's save valid. A board that spells a rude word by chance counts as none, so a seed from remote
// configuration is held to what the build holds the shipped ones to.
CreatedLevel GenerateBoard(const LevelData& data, const LevelGeneratorStrategy& strategy) {
  LevelGenerator generator(strategy);
  generator.SetBoardVeto(RudeWordVeto(Service<DictionaryService>().Rude()));
  auto board = generator.GenerateLevel(data.GetWords(), {data.seed, data.firstLetterRatio}, /*recursive=*/true);
  if (!board) Fail("The level \"{}\" has no board: {}", data.levelTheme, generator.GetFailure());
  if (data.seed > 0 && board->usedSeed != data.seed) {
    ReportRecovered("Level creation",
                    fmt::format("Seed {} makes no board to show for \"{}\".", data.seed, data.levelTheme));
  }
  return std::move(*board);
}

// The vertical layout's words lie where the build put them, and only the filler comes from the level's index, which
// past the last level need not be the one that the build looked at. A filler that spells a rude word gives way to the
// next, as a seed does; where the words themselves spell one, no filler helps, and the first board is shown.
CreatedLevel CreateSquareBoard(const JsonLevelEntry& entry, int levelIndex) {
  const RudeWords& rude = Service<DictionaryService>().Rude();
  for (int tries = 0; tries < SQUARE_FILLS_TO_TRY; ++tries) {
    CreatedLevel board = entry.CreateBoard(levelIndex + tries);
    if (!rude.FindOnBoard(board)) return board;
  }
  ReportRecovered("Level creation", fmt::format("Every filler of \"{}\" spells a rude word.", entry.title));
  return entry.CreateBoard(levelIndex);
}

void LevelCreatorSubmodule::CreateLevel() {
  Level level = BuildCurrentLevel(PlayerPrefsManager::GetInt(PlayerPrefKeys::PLAYER_LEVEL));
  const auto& schedule = Service<LevelEventService>();
  level.levelEvents = schedule.GetLevelEvents(level.level);
  if (schedule.IsLevelEventAvailable(level.level, LevelEvent::CONTINUOUS)) {
    PlayerPrefsManager::SetInt(PlayerPrefKeys::LAST_CONTINIOUS_LEVEL, level.level + 1);
  }
  _onLevelCreated(level);
}

Level LevelCreatorSubmodule::InitializeLevel(const CreatedLevel& board, const LevelData& data, int levelNumber) {
  Level level = ConvertToLevelClass(board);
  level.level = levelNumber;
  level.levelTheme = data.levelTheme;
  DescribeWords(level, data);
  level.words.at(0)->isLongest = true;
  if (data.levelType == LevelType::KEY_WORD) PutKeyWordFirst(level);
  level.levelType = data.levelType.value_or(GetLevelType(level, data.HasOppositeWords()));
  return level;
}

}  // namespace loramel
