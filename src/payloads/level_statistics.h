#pragma once

#include <string>
#include <vector>

namespace loramel {

struct StatisticDataEntry {
  // A word's index in the level, or a button's letter.
  std::string entryValue;
  // In seconds since the level's start.
  float entryTime = 0;
};

// How a level, or a part of the daily puzzle, has been played so far.
struct LevelStatisticSaveData {
  // The level's number, or the daily puzzle's id.
  std::string level;
  // With the game in focus.
  float timeSpentInSeconds = 0;
  int wordFailCount = 0;
  std::vector<StatisticDataEntry> wordEntries;
  std::vector<float> extraWordEntries;
  std::vector<StatisticDataEntry> buttonEntries;
};

}  // namespace loramel
