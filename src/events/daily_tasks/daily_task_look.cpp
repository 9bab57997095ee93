/*
 * Turns a task into the sentence and the sprite name that its row shows. A table by task type
 * supplies a text key and a sprite, and a second lookup covers the directions, whose sprite
 * replaces the table's and whose text goes into the sentence. DescribeTask chooses the sentence by
 * the target's count and fills in the marker @% last. Nothing is kept between calls.
 */
#include "events/daily_tasks/daily_task_look.h"

#include "core/localization/devad_localization.h"
#include "engine/base/strings.h"
#include "engine/base/unicode.h"

namespace loramel {
namespace {

struct Look {
  std::string_view textKey;
  std::string_view sprite;
};

constexpr std::string_view WORD_SPRITE = "daily_tasks/word";

Look LookOfType(DailyTaskType type) {
  using enum DailyTaskType;
  switch (type) {
    // Leaves for the return below the switch, which also answers for a value outside the
    // enumerators.
    case LEVEL: break;
    case WORD: return {"dailyQuestWordTaskText", WORD_SPRITE};
    case FLOWER: return {"dailyQuestFlowerTaskText", "emoji:🌸"};
    case REWARDED: return {"dailyQuestRewardedTaskText", "icons/video"};
    case WORD_LEN: return {"dailyQuestWordLenTaskText", WORD_SPRITE};
    case WORD_STARTS: return {"dailyQuestWordStartsTaskText", WORD_SPRITE};
    case WORD_CONTAINS: return {"dailyQuestWordContainsTaskText", WORD_SPRITE};
    case WORD_DIR: return {"dailyQuestWordDirTaskText", WORD_SPRITE};
    case HARD_LEVEL: return {"dailyQuestHardLevelTaskText", "emoji:🔥"};
    case HARD_HIDDEN_WORD: return {"dailyQuestHardHiddenWordTaskText", "emoji:🔍"};
    case HARD_COIN: return {"dailyQuestHardCoinTaskText", "icons/coin_pile_2"};
  }
  return {"dailyQuestLevelTaskText", "emoji:🧩"};
}

// An unknown direction gives nothing too, so its marker becomes an empty string and its sprite
// stays WORD_SPRITE.
std::optional<Look> LookOfDirection(const DailyTask& task) {
  if (task.taskType != DailyTaskType::WORD_DIR) return std::nullopt;
  if (task.param == "DIAGONAL") return Look{"dailyQuestWordDirDiagonal", "daily_tasks/direction_diagonal"};
  if (task.param == "HORIZONTAL") return Look{"dailyQuestWordDirHorizontal", "daily_tasks/direction_horizontal"};
  if (task.param == "VERTICAL") return Look{"dailyQuestWordDirVertical", "daily_tasks/direction_vertical"};
  return std::nullopt;
}

std::string DisplayParameter(const DailyTask& task) {
  using enum DailyTaskType;
  if (task.taskType == WORD_LEN) {
    const std::optional<int> length = ParseInt(task.param);
    // A length that is not a number is shown as it was written.
    return length ? LocalizeCount("dailyQuestWordLenLettersText", *length) : task.param;
  }
  if (task.taskType == WORD_STARTS || task.taskType == WORD_CONTAINS) {
    return task.Letter() ? EncodeUtf8(*task.Letter()) : "";
  }
  const std::optional<Look> direction = LookOfDirection(task);
  return direction ? Localize(direction->textKey) : "";
}

}  // namespace

std::string DescribeTask(const DailyTask& task) {
  const std::string key(LookOfType(task.taskType).textKey);
  // "Finish a level" reads better than the form for one, which Russian uses for 21 too.
  const bool readsAsOne = task.target == 1 && DevadLocalization::HasText(key + "One");
  // With target 1, LEVEL tries dailyQuestLevelTaskTextOne first; target 21, or a missing text,
  // goes through LocalizeCount.
  const std::string text = readsAsOne ? Localize(key + "One") : LocalizeCount(key, task.target);
  return ReplaceAll(text, "@%", DisplayParameter(task));
}

std::string_view GetTaskSpriteName(const DailyTask& task) {
  // The answer outlives the temporary Look, since the sprite names are string literals.
  return LookOfDirection(task).value_or(LookOfType(task.taskType)).sprite;
}

}  // namespace loramel
