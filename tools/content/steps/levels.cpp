/*
 * Turns each language's levels and sayings into the resources that the game loads. BuildLevels
 * adds a job for each language, which writes tables of words and, apart from them, the parameters
 * for generating boards. The two refer to each other by level number and word position, so they
 * must go through the source in the same order. BuildSquareLevels writes finished boards for the
 * vertical layout, once CanMakeSquareLevels has found no fault.
 */
#include "content/steps/levels.h"

#include <fmt/ranges.h>

#include "content/levels/level_faults.h"
#include "content/levels/level_rules.h"
#include "core/remote/game_constants.h"
#include "engine/base/json.h"
#include "wordsearch/dictionary/dawg_dictionary.h"
#include "wordsearch/dictionary/dictionary_service.h"
#include "wordsearch/levels/json_level_loader.h"
#include "wordsearch/levels/level_files.h"
#include "wordsearch/levels/text_table.h"

namespace loramel {

namespace {

// The game refuses an empty last line, so the separator goes before each row.
void AddRow(std::string& table, std::initializer_list<std::string> cells) {
  table += fmt::format("{}{}", TABLE_ROW_SEPARATOR, fmt::join(cells, TABLE_CELL_SEPARATOR));
}

std::string Joined(std::vector<std::string> items, const std::vector<std::string>& more = {}) {
  items.insert(items.end(), more.begin(), more.end());
  return fmt::format("{}", fmt::join(items, ","));
}

// Each level has a row of its own, with its opposites after its words.
std::string LevelTable(const LevelFolder& folder) {
  std::string table = "LevelID\tTheme\tWords";
  for (const LevelSource& level : folder.ReadLevels()) {
    AddRow(table, {std::to_string(level.number), level.theme, Joined(level.Texts(), level.Opposites())});
  }
  return table;
}

std::string LevelParameters(const LevelFolder& folder) {
  Json parameters = Json::array();
  for (const LevelSource& level : folder.ReadLevels()) {
    std::vector<std::string> items;
    // Opposites are numbered on from the words, as LevelTable lists them. With three words of
    // which the last two have opposites, the items are 0, 1:3 and 2:4, each after its type's mark.
    // This relies on Opposites() keeping the order of the words.
    size_t nextOpposite = level.words.size();
    for (const SourceWord& word : level.words) {
      items.push_back(fmt::format("{}{}", WordTypeMark(word.type), items.size()));
      if (!word.opposite.empty()) items.back() += fmt::format(":{}", nextOpposite++);
    }
    parameters.push_back({{"l", level.number}, {"s", level.seed}, {"w", Joined(items)}});
    // Goes after the push, since back() must be this level. A level without a type has no "lt" at
    // all.
    if (level.type) parameters.back()["lt"] = LevelTypeCode(*level.type);
  }
  return parameters.dump();
}

std::string DailyTable(const LevelFolder& folder) {
  std::string table = "LevelID\tAuthor\tWords\tQuote1\tQuote2";
  // The id is the saying's place in the source, from 1, so a saying put in the middle renumbers
  // those after it.
  int id = 0;
  for (const SayingSource& saying : folder.ReadSayings()) {
    const auto& [first, second] = saying.parts;
    AddRow(table, {std::to_string(++id), saying.credit, Joined(first.words, second.words), first.quote, second.quote});
  }
  return table;
}

std::string DailyParameters(const LevelFolder& folder) {
  Json parameters = Json::array();
  for (const SayingSource& saying : folder.ReadSayings()) {
    // The size is read before the new entry goes in, so the first saying gets 1, the same id as in
    // DailyTable.
    parameters.push_back({{"l", parameters.size() + 1}, {"s1", saying.parts[0].seed}, {"s2", saying.parts[1].seed}});
  }
  return parameters.dump();
}

std::string SquareLevels(const LevelFolder& folder) {
  std::vector<JsonLevelEntry> entries;
  for (const LevelSource& level : folder.ReadLevels()) {
    try {
      entries.push_back(CommittedSquareLevel(level));
    } catch (const Error& error) {
      // Raised again with the level's location, so that the message leads to the line in the
      // source.
      FailAt(level.location, fmt::format("In the vertical layout: {}", error.what()));
    }
  }
  return WriteJsonLevels(entries);
}

// The vertical layout's boards are made here, so what would keep a line from having one is named first, by the rules
// that the check and `levels` go by.
bool CanMakeSquareLevels(Build& build, const LevelFolder& folder) {
  const std::string dictionaryFile = DictionaryService::ResourceName(folder.LanguageCode());
  // Reads the finished dictionary from the resources folder, so it must have been written before
  // this runs. Without the file, Read throws.
  const DawgDictionary dictionary =
      DawgDictionary::ReadFromBytes(SourceFile{build.Folders().resources / dictionaryFile}.Read());
  // The rules hold a pointer to the dictionary, which must therefore outlive them.
  LevelFaults rules(&dictionary, folder.ReadRudeWords(), folder.LanguageCode());
  bool canMake = true;
  for (const LevelSource& level : folder.ReadLevels()) {
    std::vector<std::string> faults = rules.OfLine(level);
    // A missing seed is reported only for a line with no other fault, and either of the two seeds
    // is enough to cause it.
    if (faults.empty() && (level.seed == NO_SEED || level.squareSeed == NO_SEED))
      faults.emplace_back(MISSING_SEED_FAULT);
    // Goes on after a faulty line, so that one run reports the faults of all levels.
    for (const std::string& fault : faults) build.Report(level.location, fault);
    canMake = canMake && faults.empty();
  }
  return canMake;
}

void BuildLanguage(Build& build, const LevelFolder& folder) {
  using Maker = std::string (*)(const LevelFolder&);
  const auto write = [&](const std::string& resource, std::string_view fileName, Maker make) {
    std::string text =
        build.Cached(Recipe("levels 1").Add(resource).Add(folder.File(fileName).Read()), [&] { return make(folder); });
    build.Write(resource, text);
    return text;
  };
  // The same text goes to two places: the developer copy among the resources, and the default
  // value of the remote setting.
  const auto ship = [&](RC key, const std::string& developerCopy, std::string_view fileName, Maker make) {
    build.AddRemoteDefault(std::string(NameOf(key)), write(developerCopy, fileName, make),
                           {folder.File(fileName).path});
  };

  const std::string& code = folder.LanguageCode();
  write(LevelsResource(code), LevelFolder::LEVELS, LevelTable);
  write(DailyLevelsResource(code), LevelFolder::SAYINGS, DailyTable);
  ship(GameConstants::GetLevelRC(code), GeneratorLevelsResource(code), LevelFolder::LEVELS, LevelParameters);
  ship(GameConstants::GetDailyLevelRC(code), GeneratorDailyLevelsResource(code), LevelFolder::SAYINGS, DailyParameters);
}

}  // namespace

void BuildLevels(Build& build) {
  for (const LevelFolder& folder : LevelFolder::FindAll(build)) {
    // The folder is copied because the loop's variable is gone once its pass ends. The build is
    // held by reference, so it must outlive its jobs.
    build.AddJob([&build, folder] { BuildLanguage(build, folder); });
  }
}

void BuildSquareLevels(Build& build) {
  for (const LevelFolder& folder : LevelFolder::FindAll(build)) {
    // A language with faults gets no boards in this run; its faults have been reported by then.
    if (!folder.HasSquareLevels() || !CanMakeSquareLevels(build, folder)) continue;
    // The resource has the same name whatever the language, so it has room for the boards of one
    // language only.
    const std::string resource(JsonLevelLoader::RESOURCE);
    const std::string text = folder.File(LevelFolder::LEVELS).Read();
    build.Write(resource,
                build.Cached(Recipe("levels 1").Add(resource).Add(text), [&] { return SquareLevels(folder); }));
  }
}

}  // namespace loramel
