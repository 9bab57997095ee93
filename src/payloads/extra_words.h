#pragma once

namespace loramel {

// One jar of extra words.
struct ProgressAndRewardInfo {
  // The words that fill the jar, and the coins that it then pays.
  int progress = 0;
  int reward = 0;

  bool operator==(const ProgressAndRewardInfo&) const = default;
};

}  // namespace loramel
