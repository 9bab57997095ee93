#pragma once

#include <optional>
#include <string>
#include <vector>

#include "payloads/reward_info.h"

namespace loramel {

class JsonObject;
struct WordFoundEvent;

// The names appear in the remote value and in stored task ids.
enum class DailyTaskType {
  LEVEL,
  WORD,
  FLOWER,
  REWARDED,
  WORD_LEN,
  WORD_STARTS,
  WORD_CONTAINS,
  WORD_DIR,
  HARD_LEVEL,
  HARD_HIDDEN_WORD,
  HARD_COIN,
};

struct DailyTask {
  DailyTaskType taskType = DailyTaskType::LEVEL;
  // In upper case: a length, a direction, or the index of a letter. Empty for the other types.
  std::string param;
  int target = 0;
  int coinReward = 0;

  // "LEVEL" or "WORD_LEN:5".
  std::string TaskId() const;
  // What a task about a letter asks for in the current language.
  std::optional<char32_t> Letter() const;
  bool CountsWord(const WordFoundEvent& found, bool inHardLevel) const;

  bool operator==(const DailyTask&) const = default;
};

// The tasks of one day, and the reward for completing them all.
struct DailyTaskPhase {
  std::vector<DailyTask> tasks;
  Rewards reward;
};

struct DailyTaskParameters {
  bool isActive = false;
  // Never empty.
  std::vector<DailyTaskPhase> phases;
};

// Throws at a malformed value.
DailyTaskParameters ParseDailyTaskParameters(const JsonObject& value);

}  // namespace loramel
