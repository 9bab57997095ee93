/*
 * Builds a language's level and daily lists from a word table and the remote parameters, and maps
 * the player's progress to a place in them. One lazily created LevelLists keeps the results;
 * GetLevels and GetDailyLevels check whether their list still fits the language and the remote
 * value, and rebuild it if not. The index functions work from the length of a list, so that list
 * has to be built first.
 */
#include "wordsearch/levels/level_data_parser.h"

#include <set>

#include "core/localization/devad_localization.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/remote/game_constants.h"
#include "core/remote/remote_config_manager.h"
#include "engine/resources/resources.h"
#include "wordsearch/levels/level_files.h"
#include "wordsearch/levels/section_progress.h"

namespace loramel {
namespace {

// A list, and the language and remote value that it was last built for.
template <class Entry>
struct ParsedList {
  using Parser = std::vector<Entry> (*)(std::string_view languageCode, std::string_view json);

  std::vector<Entry> entries;
  std::string languageCode;
  JsonObjectPtr source;

  bool IsFor(std::string_view code) const { return source && languageCode == code; }
  // Reads `source`, so call it only after IsFor has returned true. A new object with the same text
  // counts as unchanged, which saves a rebuild.
  bool IsFrom(const JsonObjectPtr& value) const {
    return source == value || source->StringValue() == value->StringValue();
  }

  // Tells whether the entries are new.
  bool Rebuild(std::string_view code, RC key, Parser parse) {
    const JsonObjectPtr value = Remote(key);
    bool isNew = true;
    try {
      // The assignment happens after the parser has returned, so a parser that throws leaves the
      // old entries whole.
      entries = parse(code, value->StringValue());
    } catch (const Error& error) {
      const JsonObjectPtr shipped = Service<RemoteConfigManager>().GetDefaultRCValue(key);
      // Old entries can stay if they are in the wanted language. Those of another language cannot,
      // and then the shipped parameters step in.
      isNew = !IsFor(code);
      // With nothing to fall back on, the parser's own error goes on to the caller.
      if (isNew && !shipped) throw;
      value->ReportUnreadable(error.what());
      if (isNew) entries = parse(code, shipped->StringValue());
    }
    languageCode = code;
    // A rejected value is remembered too. Otherwise it would look new on the next call, and be
    // parsed and reported again each time.
    source = value;
    return isNew;
  }
};

// `shuffledLevels` is derived from `levels` and has to be renewed whenever those entries are.
struct LevelLists {
  ParsedList<LevelData> levels;
  std::vector<LevelData> shuffledLevels;
  ParsedList<DailyLevelData> dailyLevels;
};

std::vector<LevelData> ParseLevels(std::string_view languageCode, std::string_view json) {
  return ParseLevelParameters(ParseLevelTable(Resources::Get().Read(LevelsResource(languageCode))), json);
}

std::vector<DailyLevelData> ParseDailyLevels(std::string_view languageCode, std::string_view json) {
  const std::string table = Resources::Get().Read(DailyLevelsResource(languageCode));
  return ParseDailyLevelParameters(ParseDailyLevelTable(table), json);
}

std::string ReadDeveloperCopy(const std::string& resource) {
  const std::optional<std::string> json = Resources::Get().TryRead(resource);
  if (!json) Fail("Generator Levels RC file not found");
  return *json;
}

void RecordFirstLevelOfEachType(const std::vector<LevelData>& levels) {
  std::set<LevelType> seen;
  for (size_t i = 0; i < levels.size(); ++i) {
    const LevelType type = levels[i].levelType.value_or(LevelType::NORMAL);
    const auto key = LevelDataParser::GetLevelTypeFirstLevelPrefKey(type);
    // Only the first insertion of a type succeeds, so later levels of that type do not overwrite
    // the setting. It counts from 1: a first level at index 4 is stored as 5.
    if (key && seen.insert(type).second) PlayerPrefsManager::SetInt(*key, static_cast<int>(i) + 1);
  }
}

int64_t PlayerLevel() { return PlayerPrefsManager::GetInt(PlayerPrefKeys::PLAYER_LEVEL); }
int64_t LegendaryLevel() { return PlayerPrefsManager::GetInt(PlayerPrefKeys::LEGENDARY_PLAYER_LEVEL); }
// Legendary level 1 adds nothing, so player level 101 with legendary level 3 gives 103.
int64_t EffectiveLevel(bool isLegendary) { return PlayerLevel() + (isLegendary ? LegendaryLevel() - 1 : 0); }

bool IsLegendaryMode() {
  const SectionProgress* sections = SectionProgress::TryGet();
  return sections && sections->GetProgressMode() == ProgressMode::LEGENDARY;
}

bool IsLegendarySectionActive() { return PlayerPrefsManager::GetBool(PlayerPrefKeys::LEGENDARY_SECTION_ACTIVE); }

// New sections have arrived, but wait until the player has finished a legendary one. Their levels wait with them.
bool IsPendingNewSectionForLegendary() {
  const SectionProgress* sections = SectionProgress::TryGet();
  return IsLegendarySectionActive() && sections && sections->GetLastLevel() >= PlayerLevel();
}

// Turns a level number, counted from 1, into an index below `count`, which must be at least 1.
// Numbers below 1 give the first level.
int LoopedIndex(int64_t level, int count) {
  const int64_t index = std::max<int64_t>(level - 1, 0);
  // A list of 19 levels or fewer loops as a whole; holding back 19 of exactly 19 would make the
  // divisor below zero.
  const int loopStart = count > LevelDataParser::NON_LOOP_LEVEL_COUNT ? LevelDataParser::NON_LOOP_LEVEL_COUNT : 0;
  // With 100 levels, level 100 has index 99, level 101 goes to 19 + 81 % 81 = 19, and level 102 to
  // 20.
  return static_cast<int>(index < count ? index : loopStart + (index - loopStart) % (count - loopStart));
}

}  // namespace

const std::vector<LevelData>& LevelDataParser::GetLevels(std::string_view languageCode) {
  auto& [levels, shuffledLevels, dailyLevels] = LazyService<LevelLists>();
  const RC key = GameConstants::GetLevelRC(languageCode);
  // A change of language rebuilds at once, while a new remote value waits as long as new sections
  // are pending. IsFor has to come first, as it guards IsFrom.
  const bool isStale =
      !levels.IsFor(languageCode) || (!levels.IsFrom(Remote(key)) && !IsPendingNewSectionForLegendary());
  // When the old entries were kept, Rebuild returns false, and the recorded first levels and the
  // shuffled order still hold.
  if (isStale && levels.Rebuild(languageCode, key, ParseLevels)) {
    RecordFirstLevelOfEachType(levels.entries);
    shuffledLevels = LoopOrder(levels.entries);
  }
  // With 100 levels, effective level 100 still gets the plain order and 101 the shuffled one.
  return EffectiveLevel(IsLegendarySectionActive()) > std::ssize(levels.entries) ? shuffledLevels : levels.entries;
}

LevelData LevelDataParser::GetCurrentLevelData(std::string_view languageCode) {
  // This has to come before GetLevelIndex, which measures the list last built and, finding none,
  // would build one for the player's own language instead.
  const std::vector<LevelData>& levels = GetLevels(languageCode);
  return levels[GetLevelIndex()];
}

const std::vector<DailyLevelData>& LevelDataParser::GetDailyLevels(std::string_view languageCode) {
  ParsedList<DailyLevelData>& list = LazyService<LevelLists>().dailyLevels;
  const RC key = GameConstants::GetDailyLevelRC(languageCode);
  // Nothing is derived from the daily entries, so the result of Rebuild is not needed. New values
  // are not held back for a legendary section here.
  if (!list.IsFor(languageCode) || !list.IsFrom(Remote(key))) list.Rebuild(languageCode, key, ParseDailyLevels);
  return list.entries;
}

int LevelDataParser::GetLevelIndex() {
  const std::vector<LevelData>& levels = LazyService<LevelLists>().levels.entries;
  if (levels.empty()) GetLevels(DevadLocalization::GetLanguageCode());
  // `levels` refers to the stored vector itself, so its size is right even if GetLevels has just
  // filled it.
  return LoopedIndex(EffectiveLevel(IsLegendaryMode()), static_cast<int>(levels.size()));
}

int LevelDataParser::GetLocalLevelIndex(int totalLevelCount) {
  if (totalLevelCount <= 0) Fail("LevelDataParser: there are no local levels.");
  // Legendary play goes by its own number here and skips the opening levels: legendary level 1
  // counts as level 20, which is index 19 in a list longer than that.
  return LoopedIndex(IsLegendaryMode() ? LegendaryLevel() + NON_LOOP_LEVEL_COUNT : PlayerLevel(), totalLevelCount);
}

bool LevelDataParser::IsCurrentLevelLoop() {
  const std::vector<LevelData>& levels = LazyService<LevelLists>().levels.entries;
  return !levels.empty() && IsCurrentLocalLevelLoop(static_cast<int>(levels.size()));
}

bool LevelDataParser::IsCurrentLocalLevelLoop(int totalLevelCount) {
  return EffectiveLevel(IsLegendaryMode()) > totalLevelCount;
}

std::optional<PlayerPrefKeys> LevelDataParser::GetLevelTypeFirstLevelPrefKey(LevelType levelType) {
  switch (levelType) {
    case LevelType::WINDY: return PlayerPrefKeys::WINDY_FIRST_LEVEL;
    case LevelType::HINT_ATTACK: return PlayerPrefKeys::HINT_ATTACK_FIRST_LEVEL;
    case LevelType::WORDLE: return PlayerPrefKeys::WORDLE_FIRST_LEVEL;
    case LevelType::KEY_WORD: return PlayerPrefKeys::KEY_WORD_FIRST_LEVEL;
    default: return std::nullopt;
  }
}

std::vector<LevelData> LevelDataParser::GetGeneratorLevels(std::string_view languageCode) {
  // Parsed anew on each call and kept out of LevelLists. The words come from the game's own table;
  // just the parameters are the designers'.
  return ParseLevels(languageCode, ReadDeveloperCopy(GeneratorLevelsResource(languageCode)));
}

std::vector<DailyLevelData> LevelDataParser::GetGeneratorDailyLevels(std::string_view languageCode) {
  return ParseDailyLevels(languageCode, ReadDeveloperCopy(GeneratorDailyLevelsResource(languageCode)));
}

}  // namespace loramel
