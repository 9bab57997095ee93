#pragma once

#include "core/clock/time_span.h"
#include "events/competitive/versus/versus_bot_data.h"

namespace loramel {

// How fast an opponent plays: the seconds it takes for a level at the strongest tier, at the weakest and in the
// player's first match, and the words that each level brings it.
struct VersusBotScoreConfig {
  int wordsPerLevelMin = 8;
  int wordsPerLevelMax = 11;
  int bestTierMinSec = 70;
  int bestTierMaxSec = 90;
  int worstTierMinSec = 150;
  int worstTierMaxSec = 190;
  int firstBotMinSec = 150;
  int firstBotMaxSec = 190;
  // Replaces the words of every level when it is not 0; the debug panel sets it.
  int forcedWordsPerLevel = 0;

  bool operator==(const VersusBotScoreConfig&) const = default;
};

// The opponent's score after some time in the match. The same opponent and time always give the same score.
class IVersusBotScoreProvider {
 public:
  virtual ~IVersusBotScoreProvider() = default;
  virtual int GetBotScore(int userScore, TimeSpan elapsed, const VersusBotData* bot,
                          const VersusBotScoreConfig& config) const = 0;
};

// The opponent finishes an imaginary level every few seconds, more slowly the higher its tier, and takes a few words
// for each. The player's own score plays no part.
//
// Every level's time and words are drawn from the match seed in a fixed order, one interval and then, for each level
// completed, its words and the next interval. Stored matches are scored again from that order, so it must not change.
class TierVersusBotScoreProvider : public IVersusBotScoreProvider {
 public:
  static constexpr int MIN_TIER = 1;
  static constexpr int MAX_TIER = 10;

  // Seconds a level takes, both ends included.
  struct Interval {
    int min = 0;
    int max = 0;

    bool operator==(const Interval&) const = default;
  };
  // At least 1 second; between the best and the worst tier in steps of a ninth.
  static Interval GetLevelInterval(const VersusBotData& bot, const VersusBotScoreConfig& config);

  // Nothing without an opponent.
  int GetBotScore(int userScore, TimeSpan elapsed, const VersusBotData* bot,
                  const VersusBotScoreConfig& config) const override;
};

}  // namespace loramel
