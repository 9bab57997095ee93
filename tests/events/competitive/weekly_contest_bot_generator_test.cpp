/*
 * Checks how a contest week is filled with bots and scored: the mix of strengths for a tier, the
 * tier's move after the final rank, and each bot's points and online state, which follow from its
 * profile, a rising list of minutes. Small hand-made profiles pin the edges, the fixture builds
 * whole rosters for the board, and the last test reads the shipped profiles. Equal input must give
 * equal output, with nothing carried over between calls.
 */
#include "events/competitive/contest/weekly_contest_bot_generator.h"

#include <numeric>

#include "core/random/seeded_random.h"
#include "events/competitive/bots/bot_nickname_service.h"
#include "events/competitive/bots/resource_lines.h"
#include "support/live_event_fixture.h"

namespace loramel {
namespace {

using namespace testing;
using Bots = WeeklyContestBotGenerator;

class WeeklyContestBotTest : public LiveEventFixture {
 protected:
  static std::vector<std::string> PoolLines() {
    std::vector<std::string> lines;
    for (int i = 0; i < 60; ++i) lines.push_back(fmt::format("Rival{}#English", i));
    return lines;
  }

  // Fresh nickname state each time, as on another device.
  Bots::Roster Roster(int week, int count, int tier) {
    BotNicknameService nicknames(PoolLines());
    return Bots::GenerateBotsForWeek(week, count, tier, nicknames);
  }

  WeeklyContestSaveData Record(Bots::Roster roster, int score = 0) {
    return {.weekStartTimestamp = WEEK_START, .userScore = score, .botUsers = std::move(roster)};
  }

  static constexpr int64_t WEEK_START = 1803859200;  // Monday 2027-03-01 00:00 UTC
};

TEST_F(WeeklyContestBotTest, TheMixOfBotsFollowsTheTierWithHalvesRoundedToEven) {
  // Each column adds up to the 29 bots asked for, as in 4 + 21 + 4 for tier 5. From there on the
  // bad stay at 4 and good bots replace medium ones.
  const int bad[] = {14, 12, 10, 8, 6, 4, 4, 4, 4, 4, 4};
  const int medium[] = {15, 17, 19, 20, 21, 21, 20, 19, 18, 17, 16};
  const int good[] = {0, 0, 0, 1, 2, 4, 5, 6, 7, 8, 9};
  for (int tier = 0; tier <= 10; ++tier)
    EXPECT_EQ(Bots::GetComposition(tier, 29), (Bots::Composition{bad[tier], medium[tier], good[tier]})) << tier;
  // More bad and good than bots: the bad give way first.
  EXPECT_EQ(Bots::GetComposition(-10, 3), (Bots::Composition{3, 0, 0}));
  EXPECT_EQ(Bots::GetComposition(40, 1), (Bots::Composition{0, 0, 1}));
}

TEST_F(WeeklyContestBotTest, TheTierMovesByTheFinalRank) {
  // The pairs sit on both edges of each band, such as 4 and 6 for a gain of one tier. Rank 30 is
  // the last, with 29 bots and the player.
  const std::pair<int, int> changes[] = {{1, 2},  {3, 2},   {4, 1},   {6, 1},   {7, 0},
                                         {12, 0}, {13, -1}, {22, -1}, {23, -2}, {30, -2}};
  for (const auto& [rank, change] : changes) EXPECT_EQ(Bots::UpdateTier(5, rank, 29), 5 + change) << rank;
  // The result is held within 0 and 10: 10 + 2 stays at 10, and 1 - 2 ends at 0.
  EXPECT_EQ(Bots::UpdateTier(10, 1, 29), 10);
  EXPECT_EQ(Bots::UpdateTier(1, 30, 29), 0);
}

TEST_F(WeeklyContestBotTest, TheSameWeekAndTierGiveTheSameRosterEverywhere) {
  const Bots::Roster roster = Roster(9, 29, 5);
  EXPECT_EQ(Roster(9, 29, 5), roster);
  EXPECT_NE(Roster(10, 29, 5), roster);
  ASSERT_THAT(roster, SizeIs(29));

  std::vector<int> indexes;
  for (const BotUserSaveData& bot : roster) {
    indexes.push_back(bot.botIndex);
    EXPECT_THAT(bot.avatarId, AllOf(Ge(1), Le(13)));
    EXPECT_THAT(bot.profileIndex, AllOf(Ge(0), Lt(Bots::GetProfileCount(bot.tier))));
    // Generated bad first, then medium, then good.
    EXPECT_EQ(bot.tier, bot.botIndex < 4 ? Bots::BAD : bot.botIndex < 25 ? Bots::MEDIUM : Bots::GOOD);
  }
  std::ranges::sort(indexes);
  std::vector<int> expected(29);
  std::iota(expected.begin(), expected.end(), 0);
  EXPECT_EQ(indexes, expected);
  // Shuffled, not in generation order.
  EXPECT_FALSE(std::ranges::is_sorted(roster, {}, &BotUserSaveData::botIndex));
}

TEST_F(WeeklyContestBotTest, ABotScoresOneDrawPerPassedMarkFromItsOwnSeed) {
  const Bots::Profile profile = {30, 60, 90, 120};
  // 30 × 73856093 wraps to a negative seed.
  const int weekSeed = static_cast<int32_t>(WEEK_START);
  SeededRandom random(weekSeed ^ -2079284506);
  std::vector<int> totals{0};
  // Next leaves out its upper bound, so 11 here matches the highest gain of 10 given to
  // CalculateBotScore. One draw per mark, in order, makes totals[n] the score after n marks.
  for (int i = 0; i < 4; ++i) totals.push_back(totals.back() + random.Next(8, 11));

  // A mark counts from its own minute on: 29.9 has passed none, 30 has passed the first.
  const std::pair<double, int> moments[] = {{-5, 0}, {0, 0}, {29.9, 0}, {30, 1}, {89.5, 2}, {90, 3}, {500, 4}};
  for (const auto& [elapsed, passed] : moments)
    EXPECT_EQ(Bots::CalculateBotScore(profile, elapsed, 30, weekSeed, 8, 10), totals[passed]) << elapsed;
  EXPECT_EQ(Bots::CalculateBotScore({}, 500, 30, weekSeed, 8, 10), 0);
  for (int passed = 1; passed <= 4; ++passed) EXPECT_THAT(totals[passed] - totals[passed - 1], AllOf(Ge(8), Le(10)));
}

TEST_F(WeeklyContestBotTest, ABotIsOnlineWithinTenMinutesOfALevel) {
  const Bots::Profile profile = {100, 200};
  // The limit itself still counts: 110 and 190 are exactly 10 away from a level, while 89.5 is
  // 10.5 away.
  const std::pair<double, bool> moments[] = {{90.5, true}, {89.5, false}, {110, true}, {110.5, false},
                                             {150, false}, {190, true},   {500, false}};
  for (const auto& [elapsed, online] : moments) EXPECT_EQ(Bots::IsBotOnline(profile, elapsed), online) << elapsed;
  EXPECT_FALSE(Bots::IsBotOnline({}, 100));
}

TEST_F(WeeklyContestBotTest, TheBoardPutsThePlayerFirstAmongEqualsAndKeepsTiedBotsInRosterOrder) {
  const WeeklyContestSaveData record = Record(Roster(9, 29, 5));
  // At the week's first moment nobody has points, so the order rests on the tie rule alone. Ranks
  // still run from 1 to 30 and are not shared.
  const auto board = Bots::BuildLeaderboard(record, WEEK_START, "Mira", 3);
  ASSERT_THAT(board, SizeIs(30));
  EXPECT_THAT(board[0], FieldsAre("Mira", 3, 1, 0, true, true));
  for (size_t i = 1; i < board.size(); ++i) {
    EXPECT_EQ(board[i].rank, static_cast<int>(i + 1));
    EXPECT_EQ(board[i].userName, record.botUsers[i - 1].userName);
  }

  // Late in the week the bots have points, in order, and the board is the same at every call.
  const auto later = Bots::BuildLeaderboard(record, WEEK_START + 6 * 86400, "Mira", 3);
  EXPECT_TRUE(std::ranges::is_sorted(later, std::greater<>(), &WeeklyContestUser::point));
  EXPECT_GT(later[0].point, 0);
  EXPECT_EQ(Bots::BuildLeaderboard(record, WEEK_START + 6 * 86400, "Mira", 3), later);
  // The player still has 0 and would stand before a bot on 0, so being last means that every bot
  // has scored.
  EXPECT_EQ(later.back().userName, "Mira");
}

TEST_F(WeeklyContestBotTest, AProfileLineReadsUnreadablePiecesAsMinuteZero) {
  EXPECT_THAT(Bots::ParseProfile(" 3, x,,17 "), ElementsAre(3, 0, 0, 17));
  EXPECT_THAT(Bots::GetProfile(Bots::GOOD, 100), IsEmpty());
  EXPECT_EQ(Bots::GetProfileCount(7), Bots::PROFILES_PER_FILE);
}

// Better bots finish more levels, and some have played before a late joiner's first look at the board.
TEST_F(WeeklyContestBotTest, TheShippedProfilesRankTheTiers) {
  // Starting from 0 lets the first tier pass with any positive average; each later one must beat
  // the tier before by more than half.
  double previousAverage = 0;
  for (int tier : {Bots::BAD, Bots::MEDIUM, Bots::GOOD}) {
    ASSERT_EQ(Bots::GetProfileCount(tier), Bots::PROFILES_PER_FILE);
    int marks = 0;
    int early = 0;
    for (int i = 0; i < Bots::PROFILES_PER_FILE; ++i) {
      const Bots::Profile& profile = Bots::GetProfile(tier, i);
      // Has to stop the test here, because back() and front() below need at least one mark.
      ASSERT_THAT(profile, Not(IsEmpty()));
      EXPECT_TRUE(std::ranges::is_sorted(profile)) << tier << " " << i;
      EXPECT_LT(profile.back(), 10080);
      marks += static_cast<int>(profile.size());
      early += profile.front() < 240;
    }
    const double average = marks / double(Bots::PROFILES_PER_FILE);
    EXPECT_GT(average, previousAverage * 1.5) << tier;
    EXPECT_GT(early, 10) << tier;
    previousAverage = average;
  }
}

}  // namespace
}  // namespace loramel
