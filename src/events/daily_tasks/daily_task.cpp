/*
 * Parses the remote description of the daily tasks into phases, and decides whether a found word
 * counts towards a task. Each phase pairs a comma-separated task list with a coin list by
 * position, and malformed entries throw instead of being skipped. A task's type and parameter
 * together form its id, which is unique within a phase. Letter tasks carry only an index, resolved
 * against the alphabet of the current language when asked.
 */
#include "events/daily_tasks/daily_task.h"

#include <algorithm>

#include "core/localization/devad_localization.h"
#include "core/remote/json_object.h"
#include "economy/rewards/reward_text.h"
#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/base/unicode.h"
#include "events/daily_tasks/daily_task_letters.h"
#include "payloads/level.h"
#include "wordsearch/generator/direction.h"

namespace loramel {
namespace {

// In the order of the enumeration.
constexpr std::string_view TYPE_NAMES[] = {"LEVEL",       "WORD",          "FLOWER",   "REWARDED",   "WORD_LEN",
                                           "WORD_STARTS", "WORD_CONTAINS", "WORD_DIR", "HARD_LEVEL", "HARD_HIDDEN_WORD",
                                           "HARD_COIN"};

// An unknown category matches no direction. The comparison is exact, which works because ParseTask
// turns the parameter into upper case.
bool DirectionMatches(Direction direction, std::string_view category) {
  return (category == "HORIZONTAL" && IsHorizontal(direction)) || (category == "VERTICAL" && IsVertical(direction)) ||
         (category == "DIAGONAL" && IsDiagonal(direction));
}

DailyTaskType ParseType(std::string_view name) {
  const auto* found = std::ranges::find(TYPE_NAMES, name);
  // The position in the table is the enumeration value: "WORD" is found at 1. A name that is not
  // in the table becomes LEVEL instead of failing.
  return found == std::end(TYPE_NAMES) ? DailyTaskType::LEVEL : static_cast<DailyTaskType>(found - TYPE_NAMES);
}

// "3-LEVEL" or "5-WORD_LEN:6"
DailyTask ParseTask(std::string_view text, std::string_view coins) {
  const auto pieces = Split(text, "-");
  if (pieces.size() < 2) Fail("The task {} has no type.", Quote(text));
  const auto kind = Split(pieces[1], ":");
  // For "5-WORD_LEN:6" the target is 5, the type WORD_LEN and the parameter "6"; for "3-LEVEL" the
  // parameter stays empty.
  DailyTask task{.taskType = ParseType(kind[0]),
                 .param = kind.size() > 1 ? ToUpperAscii(kind[1]) : "",
                 .target = ParseRewardNumber(pieces[0]),
                 .coinReward = ParseRewardNumber(coins)};
  if (task.target < 1 || task.coinReward < 0) Fail("The task {} asks for nothing, or costs coins.", Quote(text));
  return task;
}

std::vector<DailyTask> ParseTasks(const std::string& tasksText, const std::string& coinsText) {
  if (tasksText.empty()) return {};
  const auto items = Split(tasksText, ",");
  const auto coins = Split(coinsText, ",");
  // Guards the indexing below, which takes the coin at each task's position. Surplus coins are
  // ignored.
  if (coins.size() < items.size()) Fail("The tasks {} have too few coin rewards.", Quote(tasksText));

  std::vector<DailyTask> tasks;
  for (size_t i = 0; i < items.size(); ++i) {
    const DailyTask task = ParseTask(items[i], coins[i]);
    // A later task with the same id replaces the earlier one in its place: "3-WORD,5-WORD" leaves
    // a single task with target 5.
    const auto same = std::ranges::find(tasks, task.TaskId(), &DailyTask::TaskId);
    (same == tasks.end() ? tasks.emplace_back() : *same) = task;
  }
  return tasks;
}

DailyTaskPhase ParsePhase(const JsonObject& value) {
  DailyTaskPhase phase{.tasks = ParseTasks(value.String("task_progress"), value.String("task_coin_rewards"))};
  for (const std::string& item : Split(value.String("phase_reward"), ",")) phase.reward.push_back(ParseReward(item));
  return phase;
}

}  // namespace

std::string DailyTask::TaskId() const {
  const std::string name(TYPE_NAMES[static_cast<int>(taskType)]);
  return param.empty() ? name : name + ":" + param;
}

std::optional<char32_t> DailyTask::Letter() const {
  const TaskLetters& letters = TaskLettersOf(DevadLocalization::GetLanguage());
  const std::u32string_view alphabet = taskType == DailyTaskType::WORD_STARTS ? letters.starts : letters.contains;
  // An unreadable index becomes -1 and so shares the range check with one beyond the alphabet;
  // both give no letter. Index 0 of the starting letters is S in English but K in Turkish.
  const int index = ParseInt(param).value_or(-1);
  if (index < 0 || index >= std::ssize(alphabet)) return std::nullopt;
  return alphabet[index];
}

bool DailyTask::CountsWord(const WordFoundEvent& found, bool inHardLevel) const {
  using enum DailyTaskType;
  switch (taskType) {
    case WORD: return true;
    // A parameter that is no number parses to an empty optional, which equals no length, so such a
    // task counts nothing.
    case WORD_LEN: return ParseInt(param) == found.length;
    case WORD_STARTS:
    case WORD_CONTAINS: {
      const std::optional<char32_t> letter = Letter();
      if (!letter) return false;
      // Marks are folded the way the language reads them, so in English a word with É counts for
      // E.
      const std::u32string plain = PlainLetters(DevadLocalization::GetLanguage(), found.word);
      return taskType == WORD_STARTS ? plain.starts_with(*letter) : plain.find(*letter) != plain.npos;
    }
    case WORD_DIR: return DirectionMatches(found.direction, param);
    case HARD_HIDDEN_WORD: return inHardLevel && found.wordType != WordType::NORMAL;
    // The remaining types are not advanced by found words.
    default: return false;
  }
}

DailyTaskParameters ParseDailyTaskParameters(const JsonObject& value) {
  DailyTaskParameters parameters{.isActive = value.Flag("isActive")};
  for (const JsonObjectPtr& phase : value.At("phases").DictValue()) parameters.phases.push_back(ParsePhase(*phase));
  // Keeps the promise that the phases are never empty, even when the event is inactive.
  if (parameters.phases.empty()) Fail("The daily tasks have no phase.");
  return parameters;
}

}  // namespace loramel
