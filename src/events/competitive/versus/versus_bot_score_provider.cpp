#include "events/competitive/versus/versus_bot_score_provider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/random/seeded_random.h"

namespace loramel {
namespace {

// Single precision throughout, then widened and rounded with halves to even, as the stored matches were scored.
int InterpolateSeconds(int best, int worst, float fraction) {
  const float difference = static_cast<float>(worst) - static_cast<float>(best);
  const float product = difference * fraction;
  const float seconds = product + static_cast<float>(best);
  return static_cast<int>(std::lrint(static_cast<double>(seconds)));
}

// Both ends included.
int Draw(SeededRandom& random, int min, int max) { return random.Next(min, max + 1); }

}  // namespace

TierVersusBotScoreProvider::Interval TierVersusBotScoreProvider::GetLevelInterval(const VersusBotData& bot,
                                                                                  const VersusBotScoreConfig& config) {
  if (bot.isFirstBot) {
    const int min = std::max(config.firstBotMinSec, 1);
    return {min, std::max(config.firstBotMaxSec, min)};
  }
  const int tier = std::clamp(bot.tier, MIN_TIER, MAX_TIER);
  const float fraction =
      std::clamp(static_cast<float>(tier - MIN_TIER) / static_cast<float>(MAX_TIER - MIN_TIER), 0.0f, 1.0f);
  const int min = std::max(InterpolateSeconds(config.bestTierMinSec, config.worstTierMinSec, fraction), 1);
  const int max = std::max(InterpolateSeconds(config.bestTierMaxSec, config.worstTierMaxSec, fraction), min);
  return {min, max};
}

int TierVersusBotScoreProvider::GetBotScore(int /*userScore*/, TimeSpan elapsed, const VersusBotData* bot,
                                            const VersusBotScoreConfig& config) const {
  if (!bot) return 0;
  const Interval interval = GetLevelInterval(*bot, config);
  const int wordsMin = std::max(config.wordsPerLevelMin, 0);
  const int wordsMax = std::max(config.wordsPerLevelMax, wordsMin);

  SeededRandom random(bot->matchSeed);
  const double seconds = elapsed.TotalSeconds();
  int64_t levelEnd = Draw(random, interval.min, interval.max);
  int64_t score = 0;
  while (static_cast<double>(levelEnd) <= seconds) {
    // Drawn even when forced, so that the debug override leaves the level times alone.
    const int words = Draw(random, wordsMin, wordsMax);
    score += config.forcedWordsPerLevel != 0 ? config.forcedWordsPerLevel : words;
    levelEnd += Draw(random, interval.min, interval.max);
  }
  // A forced count can be any number: a full score stays full, and none falls below nothing.
  return static_cast<int>(std::clamp<int64_t>(score, 0, std::numeric_limits<int>::max()));
}

}  // namespace loramel
