#pragma once

#include <string_view>
#include <vector>

#include "payloads/extra_words.h"

namespace loramel {

// The stored jar of extra words, which lasts from level to level until the player claims it. Each jar that is claimed
// is followed by the next of a remote list, whose last one repeats. The list is read once.
class ExtraWordJar {
 public:
  ExtraWordJar();

  static int GetFoundExtraWordCount();
  // A word may be in the jar more than once, from different levels.
  static void AddExtraWordToPref(std::string_view word);

  ProgressAndRewardInfo GetProgressAndRewardInfo() const;
  bool IsFull() const { return GetFoundExtraWordCount() >= GetProgressAndRewardInfo().progress; }
  // 1 or more when it is full.
  float GetProgress() const;

 private:
  std::vector<ProgressAndRewardInfo> _jars;
};

}  // namespace loramel
