/*
 * Pins the score that an opponent has after a given time. It is worked out from the seed, the tier
 * and the configuration, so it can be asked for at any moment without stored progress. Levels take
 * a drawn number of seconds and are worth a drawn number of words, unless a count is forced.
 */
#include "events/competitive/versus/versus_bot_score_provider.h"

#include <gmock/gmock.h>

namespace loramel {
namespace {

using Interval = TierVersusBotScoreProvider::Interval;

int ScoreAt(double seconds, const VersusBotData& bot, const VersusBotScoreConfig& config = {}) {
  // A new provider for each question shows that nothing is carried over from the last one.
  return TierVersusBotScoreProvider().GetBotScore(0, TimeSpan::FromSeconds(seconds), &bot, config);
}

TEST(VersusBotScoreProviderTest, ASeededOpponentScoresTheSameOnEveryDevice) {
  const VersusBotData bot{.tier = 5, .matchSeed = 12345};
  // The first level ends at 107 seconds and is worth 8 words, so a second earlier the score is
  // still 0.
  const std::pair<double, int> moments[] = {{0, 0}, {106, 0}, {107, 8}, {600, 49}, {1800, 144}};
  for (const auto& [seconds, score] : moments) EXPECT_EQ(ScoreAt(seconds, bot), score) << seconds << " s";
}

TEST(VersusBotScoreProviderTest, TheTierSetsTheSecondsOfALevelInSinglePrecision) {
  const VersusBotScoreConfig config;
  // The bounds rise evenly from tier 1 to tier 10 and are rounded. Tier 5 is 4/9 of the way: 70 +
  // 35.6 gives 106 and 90 + 44.4 gives 134. Tiers outside the range take the nearest end.
  const std::pair<int, Interval> tiers[] = {{1, {70, 90}},    {2, {79, 101}}, {5, {106, 134}}, {9, {141, 179}},
                                            {10, {150, 190}}, {-3, {70, 90}}, {12, {150, 190}}};
  for (const auto& [tier, interval] : tiers) {
    EXPECT_EQ(TierVersusBotScoreProvider::GetLevelInterval({.tier = tier}, config), interval) << "tier " << tier;
  }
  // A first opponent takes the slowest interval even at tier 1.
  EXPECT_EQ(TierVersusBotScoreProvider::GetLevelInterval({.tier = 1, .isFirstBot = true}, config),
            (Interval{150, 190}));
}

TEST(VersusBotScoreProviderTest, ABackwardsConfigurationIsRepaired) {
  const VersusBotScoreConfig config{
      .wordsPerLevelMin = -2, .wordsPerLevelMax = -5, .firstBotMinSec = -10, .firstBotMaxSec = -20};
  const VersusBotData bot{.matchSeed = 7, .isFirstBot = true};
  EXPECT_EQ(TierVersusBotScoreProvider::GetLevelInterval(bot, config), (Interval{1, 1}));
  // A level a second, worth no words.
  EXPECT_EQ(ScoreAt(100, bot, config), 0);
  // With one second for a level and 2 words forced, 100 seconds give 100 levels and 200 words.
  EXPECT_EQ(ScoreAt(100, bot, {.firstBotMinSec = 1, .firstBotMaxSec = 1, .forcedWordsPerLevel = 2}), 200);
}

TEST(VersusBotScoreProviderTest, TheFirstLevelCountsFromItsVeryEndAndTheScoreNeverFalls) {
  const VersusBotData bot{.tier = 3, .matchSeed = 99};
  int firstLevel = 0;
  while (ScoreAt(firstLevel, bot) == 0) ++firstLevel;
  EXPECT_GT(ScoreAt(firstLevel, bot), 0);
  // A millisecond before its end the level counts for nothing, so time is not rounded up.
  EXPECT_EQ(ScoreAt(firstLevel - 0.001, bot), 0);

  int previous = 0;
  for (int second = 0; second <= 1800; second += 7) {
    const int score = ScoreAt(second, bot);
    EXPECT_GE(score, previous) << second << " s";
    previous = score;
  }
}

TEST(VersusBotScoreProviderTest, AForcedWordCountKeepsTheLevelTimes) {
  const VersusBotData bot{.tier = 5, .matchSeed = 12345};
  // Forcing the words must not disturb the drawing of the level times, so three words a level give
  // exactly three times the score of one.
  for (const double seconds : {106.0, 107.0, 600.0, 1800.0}) {
    // Forcing 1 counts the levels.
    EXPECT_EQ(ScoreAt(seconds, bot, {.forcedWordsPerLevel = 3}), 3 * ScoreAt(seconds, bot, {.forcedWordsPerLevel = 1}));
  }
  EXPECT_EQ(ScoreAt(107, bot, {.forcedWordsPerLevel = 3}), 3);
  // The debug panel's override at either end of the integers.
  EXPECT_EQ(ScoreAt(1800, bot, {.forcedWordsPerLevel = std::numeric_limits<int>::max()}),
            std::numeric_limits<int>::max());
  // The largest count stops at the top of the integers instead of wrapping round, and a negative
  // one is worth nothing.
  EXPECT_EQ(ScoreAt(1800, bot, {.forcedWordsPerLevel = std::numeric_limits<int>::min()}), 0);
  EXPECT_EQ(TierVersusBotScoreProvider().GetBotScore(0, TimeSpan::FromMinutes(30), nullptr, {}), 0);
}

}  // namespace
}  // namespace loramel
