/*
 * Flattens the statistics of a played level into the text parameters of an analytics event.
 * `LevelParameters` builds on `StatisticParameters` and adds the mode, the loop and the level
 * type.
 */
#include "platform/analytics/level_parameters.h"

#include "core/prefs/player_prefs_manager.h"
#include "engine/base/math.h"
#include "platform/ab_switches.h"
#include "wordsearch/levels/json_level_loader.h"
#include "wordsearch/levels/level_data_parser.h"

namespace loramel {
namespace {

// In the order of `LevelType`.
constexpr std::array LEVEL_TYPE_NAMES = {"normal", "hard",        "opposite", "bonus",
                                         "windy",  "hint_attack", "wordle",   "key_word"};

std::string TextOf(float seconds) { return std::to_string(RoundToInt(seconds)); }
// A word found after 12.3 seconds reads "word-12".
std::string TextOf(const StatisticDataEntry& entry) { return entry.entryValue + '-' + TextOf(entry.entryTime); }

// Joins the entries with commas, as in "rose-4,lily-9". An empty list gives an empty text.
template <class Entry>
std::string TextOf(const std::vector<Entry>& entries) {
  std::string text;
  for (const Entry& entry : entries) text += (text.empty() ? "" : ",") + TextOf(entry);
  return text;
}

// The vertical layout has its own level count, so the loop is judged against that one.
bool IsPastLastLevel() {
  return BoardOrientationABManager::IsVerticalLayout()
             ? LevelDataParser::IsCurrentLocalLevelLoop(JsonLevelLoader::GetLevelCount())
             : LevelDataParser::IsCurrentLevelLoop();
}

}  // namespace

EventParameters StatisticParameters(const LevelStatisticSaveData& statistics) {
  return {{"level", statistics.level},
          {"time_spent", TextOf(statistics.timeSpentInSeconds)},
          {"word_fail_count", std::to_string(statistics.wordFailCount)},
          {"found_words", TextOf(statistics.wordEntries)},
          {"extra_words", TextOf(statistics.extraWordEntries)},
          {"button_presses", TextOf(statistics.buttonEntries)}};
}

// Takes the statistics by value, because the legendary branch overwrites the level and the
// caller's save data must stay as it is.
EventParameters LevelParameters(LevelStatisticSaveData statistics, ProgressMode progressMode, LevelType levelType) {
  const bool isLegendary = progressMode == ProgressMode::LEGENDARY;
  if (isLegendary) {
    const int64_t level = PlayerPrefsManager::GetInt(PlayerPrefKeys::PLAYER_LEVEL);
    // Legendary level 1 takes the number of the player's level itself: at player level 200,
    // legendary level 3 is sent as 202. The sum is made in 64 bits, so it cannot overflow.
    statistics.level = std::to_string(level + PlayerPrefsManager::GetInt(PlayerPrefKeys::LEGENDARY_PLAYER_LEVEL) - 1);
  }
  EventParameters parameters = StatisticParameters(statistics);
  parameters.emplace_back("is_legendary", fmt::to_string(isLegendary));
  parameters.emplace_back("loop", fmt::to_string(IsPastLastLevel()));
  // Throws for a type beyond the names, so a new `LevelType` needs an entry in the table.
  parameters.emplace_back("level_type", LEVEL_TYPE_NAMES.at(static_cast<size_t>(levelType)));
  return parameters;
}

}  // namespace loramel
