/*
 * Drives the weekly contest through whole weeks on a test clock and checks scores, ranks, rewards
 * and the saved record. Start puts a JSON value into remote config and builds the manager;
 * CompleteLevel or SetUserScore then moves the score, and FinishWeekAt passes the week's end. The
 * record in Prefs is what links one manager to the next, so a restart is played by destroying the
 * manager and building another. Expectations on Stored() therefore look at what was saved, while
 * those on contest look at what the running manager answers.
 */
#include "events/competitive/contest/weekly_contest_manager.h"

#include "events/competitive/bots/bot_nickname_service.h"
#include "events/competitive/contest/weekly_contest_bot_generator.h"
#include "events/competitive/contest/weekly_contest_remote_config_parameter.h"
#include "payloads/competitive.h"
#include "payloads/level.h"
#include "payloads/menu.h"
#include "support/live_event_fixture.h"

namespace loramel {
namespace {

using namespace testing;
using Parameters = WeeklyContestRemoteConfigParameter;

constexpr int64_t MONDAY = 1803859200;  // 2027-03-01 00:00 UTC, ISO week 9
constexpr int64_t WEEK = 604800;
const Rewards TOP_REWARD = {{ItemType::COIN, 500}, {ItemType::HINT, 5}};

class WeeklyContestTest : public LiveEventFixture {
 protected:
  // The service is registered before a test can build the manager, whose rosters are filled with
  // named bots.
  WeeklyContestTest() { RegisterService<BotNicknameService>(); }

  // The changes are applied as a JSON merge patch: a member replaces the one of the same name,
  // nested objects merge, and null removes a member. The base has no "rewards", so without a
  // change the built-in rewards apply.
  void Start(std::string_view changes = "{}") {
    Json value = Json::parse(R"({"isActive":1, "starting_level":30, "bot_count":29, "level_word_count":"8-10"})");
    value.merge_patch(Json::parse(changes));
    SetRemote(RC::leaderboard_parameter_v2, value.dump());
    Restart();
  }
  // Memory of the old manager is gone before the new one is built, so whatever survives must have
  // come through Prefs.
  void Restart() {
    contest.reset();
    contest.emplace();
  }
  // The word count has to be set before the event, because it is what the completed level adds to
  // the score: 7 and then 9 words make 16.
  void CompleteLevel(int words) {
    contest->SetLevelWordCount(words);
    Fire(LevelCompletedEvent{});
  }
  // The score that finishes the week at this rank: the player goes before bots on equal points.
  int ScoreForRank(int rank) const {
    // The leaderboard is built for the last moment of the week, when the bots have their final
    // points; their present points would give too low a score.
    const auto& record = contest->GetSaveData();
    std::vector<int> points;
    for (const auto& row : WeeklyContestBotGenerator::BuildLeaderboard(record, record.weekStartTimestamp + WEEK, "", 0))
      if (!row.isPlayer) points.push_back(row.point);
    // With the points falling, rank 5 takes points[4], the fifth best bot. Four bots stay above,
    // and the tie with the fifth goes to the player. The rank must be at least 2, since the check
    // below reads points[rank - 2].
    std::ranges::sort(points, std::greater<>());
    const int score = points[rank - 1];
    EXPECT_GT(points[rank - 2], score) << "a tie would move the player up";
    return score;
  }
  // Plays the week to this rank, shown on a button, and lets it end.
  void FinishWeekAt(int rank, bool shownOnButton = true) {
    // First place has no bot above it to compare with, so it takes a score far beyond the bots
    // instead of going through ScoreForRank.
    contest->SetUserScore(rank == 1 ? 100000 : ScoreForRank(rank));
    // This is what makes the player a participant who is shown the result. Without it the week
    // still closes and the tier still moves, but no snapshot is offered.
    if (shownOnButton) contest->SetUserPreviousScore();
    // One second into the next Monday the old week is over, and the event makes the running
    // manager notice it.
    SetNow(DateTime(2027, 3, 8, 0, 0, 1));
    Fire<WeeklyContestWeekEndedEvent>();
  }
  WeeklyContestSaveData Stored() const {
    return Json::parse(Prefs::GetString(WEEKLY_CONTEST_SAVE_DATA)).get<WeeklyContestSaveData>();
  }

  // Optional, so that a test can prepare the clock, Prefs and remote config before the manager's
  // constructor reads them.
  std::optional<WeeklyContestManager> contest;
};

// On Thursday at 10:00 the bots start at 06:00, which is 3 * 24 + 6 hours after Monday. On Monday
// at 02:00, four hours earlier would be Sunday 22:00, so the start is held at the beginning of the
// week.
TEST_F(WeeklyContestTest, AFirstRunStartsTheWeekAtMondayAndTheBotsFourHoursEarlier) {
  SetNow(DateTime(2027, 3, 4, 10));
  Start();
  EXPECT_EQ(Stored().weekStartTimestamp, MONDAY);
  EXPECT_EQ(Stored().botStartTimestamp, MONDAY + (3 * 24 + 6) * 3600);
  EXPECT_THAT(Stored().botUsers, SizeIs(29));
  EXPECT_EQ(Stored().userTier, 5);

  // Without a record the next restart is a first run again.
  Prefs::DeleteKey(WEEKLY_CONTEST_SAVE_DATA);
  SetNow(DateTime(2027, 3, 1, 2));
  Restart();
  EXPECT_EQ(Stored().botStartTimestamp, MONDAY);
}

TEST_F(WeeklyContestTest, TheRecordIsStoredWithItsMembersInFieldOrder) {
  Start();
  const Json stored = Json::parse(Prefs::GetString(WEEKLY_CONTEST_SAVE_DATA));
  std::vector<std::string> names;
  for (const auto& [name, value] : stored.items()) names.push_back(name);
  EXPECT_THAT(names,
              ElementsAre("weekStartTimestamp", "botStartTimestamp", "userPreviousScore", "userScore", "userTier",
                          "botUsers", "hasPreviousWeekSnapshot", "hasUnseenWeekEnd", "lastKnownRank",
                          "buttonLastKnownRank", "isFirstOpenOfWeek", "remoteConfigCache", "previousWeekSnapshot"));
  // Members absent from a stored record keep their defaults, so a record with just a score still
  // reads as tier 5.
  EXPECT_EQ(Json::parse(R"({"userScore":12})").get<WeeklyContestSaveData>().userTier, 5);
}

TEST_F(WeeklyContestTest, LevelsCountFromTheStartingLevelAndPinTheWeeksParameters) {
  Start();
  // One level below the start nothing is scored, and the parameters are not pinned either; the
  // first scoring level does both.
  Prefs::SetInt(PLAYER_LEVEL, 29);
  CompleteLevel(7);
  EXPECT_EQ(contest->GetUserScore(), 0);
  EXPECT_EQ(Stored().remoteConfigCache, "");

  Prefs::SetInt(PLAYER_LEVEL, 30);
  CompleteLevel(7);
  CompleteLevel(9);
  EXPECT_EQ(Stored().userScore, 16);
  EXPECT_THAT(Stored().remoteConfigCache, HasSubstr("\"starting_level\":30"));

  // A later value does not reach a week in which the player has scored.
  Start(R"({"starting_level":40, "rewards":{"1":"c:1"}})");
  EXPECT_EQ(Parameters::GetStartingLevel(), 30);
  // Even a completed fetch leaves the pinned text in force, so rank 1 still pays 500 coins and 5
  // hints, not the single coin of the new value.
  CompleteFetch();
  EXPECT_EQ(Parameters::GetRewardString(1), "c:500+h:5");
}

TEST_F(WeeklyContestTest, ARecordThatPlayCannotWriteStartsTheWeekAfreshAndAFullScoreStaysFull) {
  Start();
  Prefs::SetInt(PLAYER_LEVEL, 30);
  // The first record would overflow an int when the previous score is subtracted: 2147483647 -
  // (-5). The others hold a negative score or a tier outside its range.
  const std::string spoilt[] = {R"({"userPreviousScore":-5,"userScore":2147483647})", R"({"userScore":-1})",
                                R"({"userTier":2147483647})", R"({"userTier":-1})"};
  for (const std::string& members : spoilt) {
    SCOPED_TRACE(members);
    // The patch goes onto the record that the previous pass left repaired, so each pass has just
    // its own damage.
    Json record = Json(Stored());
    record.merge_patch(Json::parse(members));
    Prefs::SetString(WEEKLY_CONTEST_SAVE_DATA, record.dump());
    Restart();
    EXPECT_EQ(Stored().userScore, 0);
    EXPECT_EQ(Stored().userTier, WeeklyContestSaveData::DEFAULT_TIER);
  }
  EXPECT_EQ(recovered.size(), 1u) << "a key is reported once in a run";

  // The largest score is valid when the previous score is 0, as the difference still fits. Another
  // 9 words must leave it at the maximum and not wrap to a negative number, which the next start
  // would reject.
  WeeklyContestSaveData full = Stored();
  full.userScore = std::numeric_limits<int>::max();
  Prefs::SetString(WEEKLY_CONTEST_SAVE_DATA, Json(full).dump());
  Restart();
  EXPECT_EQ(contest->GetUserScoreDifference(), std::numeric_limits<int>::max());
  CompleteLevel(9);
  EXPECT_EQ(Stored().userScore, std::numeric_limits<int>::max());
}

// Fifth is the last paid rank here. Closing the week freezes the 29 bots and the player, raises
// the tier from 5 to 6 and opens the new week with no points, while the getters go on answering
// from the frozen week until the claim.
TEST_F(WeeklyContestTest, AParticipantInTheRewardedRanksClaimsOnce) {
  Start();
  FinishWeekAt(5);
  EXPECT_TRUE(contest->IsPendingReward());
  EXPECT_TRUE(contest->IsShowingPreviousWeekSnapshot());
  EXPECT_EQ(contest->GetPendingRewardRank(), 5);
  EXPECT_EQ(contest->GetCurrentPlayerRank(), 5);
  EXPECT_THAT(contest->GetCurrentLeaderboard(), SizeIs(30));
  EXPECT_EQ(Stored().userTier, 6);
  EXPECT_EQ(Stored().weekStartTimestamp, MONDAY + WEEK);
  EXPECT_EQ(Stored().userScore, 0);
  EXPECT_TRUE(IsScheduled(31420102));

  // The reward waits across a restart.
  Restart();
  EXPECT_TRUE(contest->IsPendingReward());
  contest->ClaimReward();
  // The second claim finds nothing pending and must not grant again.
  contest->ClaimReward();
  ASSERT_THAT(grants, SizeIs(1));
  EXPECT_EQ(grants[0].rewardInfo, (RewardInfo{{{ItemType::COIN, 50}}, CurrencyIncreaseReason::WEEKLY_CONTEST_REWARD}));
  EXPECT_FALSE(contest->IsShowingPreviousWeekSnapshot());
  // After the claim the rank comes from the new week, where the player's 0 points still win the
  // tie for first place.
  EXPECT_EQ(contest->GetCurrentPlayerRank(), 1);
}

// Rank 6 is one below the paid ranks: no reward waits, yet the result is kept until the panel is
// opened. In the second half the score was not shown on the button, so even first place leaves
// nothing to show, though it lifts the tier by two, from 5 to 7.
TEST_F(WeeklyContestTest, BelowTheRewardsTheEndIsShownOnceAndAnAbsentPlayerSeesNothing) {
  Start();
  FinishWeekAt(6);
  EXPECT_FALSE(contest->IsPendingReward());
  EXPECT_TRUE(contest->HasUnseenWeekEnd());
  EXPECT_TRUE(contest->IsShowingPreviousWeekSnapshot());
  EXPECT_EQ(contest->GetPendingRewardRank(), 6);
  contest->OnPanelOpened();
  EXPECT_FALSE(contest->IsShowingPreviousWeekSnapshot());
  EXPECT_FALSE(Stored().hasUnseenWeekEnd);
  EXPECT_THAT(grants, IsEmpty());

  Prefs::DeleteKey(WEEKLY_CONTEST_SAVE_DATA);
  SetNow(DateTime(2027, 3, 1, 9));
  Restart();
  FinishWeekAt(1, false);
  EXPECT_FALSE(contest->IsShowingPreviousWeekSnapshot());
  EXPECT_EQ(contest->GetPendingRewardRank(), 0);
  EXPECT_EQ(Stored().userTier, 7);
}

TEST_F(WeeklyContestTest, ARewardedWeekEndClearsAnUnseenOneLeftFromBefore) {
  Start();
  WeeklyContestSaveData record = Stored();
  // The flag is written straight into the record, as a week below the paid ranks leaves it while
  // the panel stays unopened.
  record.hasUnseenWeekEnd = true;
  Prefs::SetString(WEEKLY_CONTEST_SAVE_DATA, Json(record).dump());
  Restart();
  FinishWeekAt(2);
  EXPECT_FALSE(Stored().hasUnseenWeekEnd);
  // The next start must still offer the claim.
  Restart();
  EXPECT_TRUE(contest->IsPendingReward());
  contest->ClaimReward();
  EXPECT_THAT(grants, SizeIs(1));
}

TEST_F(WeeklyContestTest, AnUnclaimedRewardExpiresAtTheNextWeekEnd) {
  Start();
  FinishWeekAt(1);
  // The second week ends without a score, so it has no result of its own, and closing it drops the
  // reward of the first.
  SetNow(DateTime(2027, 3, 15, 8));
  Fire<WeeklyContestWeekEndedEvent>();
  EXPECT_FALSE(contest->IsPendingReward());
  EXPECT_FALSE(contest->IsShowingPreviousWeekSnapshot());
  EXPECT_EQ(Stored().weekStartTimestamp, MONDAY + 2 * WEEK);
}

TEST_F(WeeklyContestTest, ARankWithoutAReadableRewardPaysNothingAndLetsThePlayerGo) {
  // Six rewards make six paid ranks, but they skip key 6 and there is no built-in reward for that
  // rank. In the other case the key exists and its amount is missing.
  const std::pair<const char*, int> cases[] = {
      {R"({"rewards":{"1":"c:9","2":"c:8","3":"c:7","4":"c:6","5":"c:5","10":"c:1"}})", 6},
      {R"({"rewards":{"1":"c:"}})", 1},
  };
  for (const auto& [changes, rank] : cases) {
    // A fresh record is needed in each pass, since the old one would bring its pinned rewards
    // along.
    Prefs::DeleteKey(WEEKLY_CONTEST_SAVE_DATA);
    SetNow(DateTime(2027, 3, 1, 9));
    Start(changes);
    CompleteLevel(0);  // pins these rewards for the week
    FinishWeekAt(rank);
    EXPECT_TRUE(contest->IsPendingReward()) << changes;
    // Claiming must release the snapshot even though nothing is granted; otherwise the player
    // would be held on the old week.
    contest->ClaimReward();
    EXPECT_THAT(grants, IsEmpty()) << changes;
    EXPECT_FALSE(contest->IsShowingPreviousWeekSnapshot()) << changes;
    EXPECT_FALSE(Stored().hasPreviousWeekSnapshot) << changes;
  }
}

// Only the very same start is the same week. Another time zone moves the local Monday by hours, one way or the other.
TEST_F(WeeklyContestTest, AnotherTimeZoneClosesTheWeek) {
  // At UTC-5 local Monday begins at 05:00 UTC, 18000 seconds later; at UTC+9 it begins 32400
  // seconds earlier, on Sunday. One move is noticed by a restart, the other by the event in a
  // running manager.
  const std::pair<int, bool> moves[] = {{-5, true}, {9, false}};
  for (const auto& [offset, byRestart] : moves) {
    Start();
    contest->SetUserScore(40);
    contest->SetUserPreviousScore();
    clock.SetUtcOffset(std::chrono::hours(offset));
    byRestart ? Restart() : Fire<WeeklyContestWeekEndedEvent>();
    EXPECT_EQ(Stored().weekStartTimestamp, MONDAY - offset * 3600) << offset;
    EXPECT_EQ(contest->GetUserScore(), 0) << offset;
    EXPECT_TRUE(Stored().hasPreviousWeekSnapshot) << offset;

    // The new start holds from then on.
    Fire<WeeklyContestWeekEndedEvent>();
    Restart();
    EXPECT_EQ(Stored().weekStartTimestamp, MONDAY - offset * 3600) << offset;
    EXPECT_TRUE(Stored().hasPreviousWeekSnapshot) << offset;
    clock.SetUtcOffset(std::chrono::hours(0));
  }
}

TEST_F(WeeklyContestTest, WeeksMissedWhileAwayLeaveNoTrace) {
  Start();
  const auto firstRoster = Stored().botUsers;
  // The clock jumps to Wednesday two weeks on, so one whole week passes with no manager closing
  // it. The stored week is kept as the snapshot, and the missed one yields none.
  SetNow(DateTime(2027, 3, 17, 12));
  contest->SetUserScore(30);
  contest->SetUserPreviousScore();
  Restart();
  EXPECT_EQ(Stored().weekStartTimestamp, MONDAY + 2 * WEEK);
  // Unlike on a first run, the bots start with the week itself and not four hours before now.
  EXPECT_EQ(Stored().botStartTimestamp, MONDAY + 2 * WEEK);
  EXPECT_NE(Stored().botUsers, firstRoster);
  // The stored week was closed at its own end, when the bots had played all of it.
  const auto& frozen = Stored().previousWeekSnapshot.frozenRankings;
  ASSERT_THAT(frozen, SizeIs(30));
  EXPECT_GT(frozen[0].score, 500);
}

TEST_F(WeeklyContestTest, TheRewardsObjectSetsHowManyRanksArePaid) {
  // The count is the number of members, not the highest key: keys 1, 2 and 7 give three paid
  // ranks. Rank 3 then has no entry and falls back to its built-in reward.
  const std::tuple<const char*, int, std::optional<std::string>> cases[] = {
      {R"({})", 5, "c:200+h:2"},
      {R"({"rewards":{"1":"c:9","2":"c:8","3":"c:7"}})", 3, "c:7"},
      {R"({"rewards":{"1":"c:9","2":"c:8","7":"c:1"}})", 3, "c:200+h:2"},
  };
  for (const auto& [changes, count, third] : cases) {
    Start(changes);
    // Parsed parameters are cached, so the cache is dropped to make the getters read the new
    // value.
    Parameters::InvalidateCache();
    EXPECT_EQ(Parameters::GetRewardedRankCount(), count) << changes;
    EXPECT_EQ(Parameters::GetRewardString(3), third) << changes;
  }
  EXPECT_EQ(Parameters::GetRewardString(6), std::nullopt);
  EXPECT_EQ(Parameters::GetRewardString(0), std::nullopt);
}

TEST_F(WeeklyContestTest, UnreadableMembersFallBack) {
  // Zero bots, a range that runs backwards and a word in place of a number are each replaced on
  // their own. The starting level becomes the built-in 50, not the 30 of the test's base value.
  Start(R"({"bot_count":0, "level_word_count":"9-3", "starting_level":"x"})");
  EXPECT_EQ(Parameters::GetBotCount(), 29);
  EXPECT_EQ(Parameters::GetLevelWordCountRange(), std::pair(8, 10));
  EXPECT_EQ(Parameters::GetStartingLevel(), 50);
  Start(R"({"level_word_count":" 4 - 6 "})");
  Parameters::InvalidateCache();
  EXPECT_EQ(Parameters::GetLevelWordCountRange(), std::pair(4, 6));

  SetRemote(RC::leaderboard_parameter_v2, "");
  Parameters::InvalidateCache();
  EXPECT_FALSE(Parameters::IsActive());
  // The developer pref opens the contest without help from the remote value.
  Prefs::SetInt(DEV_WEEKLY_CONTEST_SYSTEM, 1);
  EXPECT_TRUE(Parameters::IsActive());
}

TEST_F(WeeklyContestTest, TheReminderComesOnSundayEvening) {
  Start();
  const auto scheduled = host.notifications->Scheduled();
  const auto reminder = std::ranges::find(scheduled, 30720102, &LocalNotification::id);
  ASSERT_NE(reminder, scheduled.end());
  EXPECT_THAT(reminder->title, AllOf(StartsWith("🚨 "), EndsWith(" 🥇")));
  EXPECT_THAT(reminder->text, EndsWith(" 🏆"));

  // Level 10 is below the starting level of 30, so the restart has no one to remind. The earlier
  // reminders are cancelled first, or the old one would still be found.
  Prefs::SetInt(PLAYER_LEVEL, 10);
  host.notifications->CancelAll();
  Restart();
  EXPECT_FALSE(IsScheduled(30720102));
}

TEST_F(WeeklyContestTest, AProfileNameTakenByABotRenamesTheBot) {
  Start();
  // The rename has to work below the starting level too, because the roster exists before the
  // player can score.
  Prefs::SetInt(PLAYER_LEVEL, 10);
  const std::string taken = Stored().botUsers[4].userName;
  Fire(OnProfileEditEvent{nullptr, taken});
  const auto roster = Stored().botUsers;
  // The name must be gone from the whole roster, and the bot keeps its place under another one.
  EXPECT_EQ(std::ranges::count(roster, taken, &BotUserSaveData::userName), 0);
  EXPECT_NE(roster[4].userName, "");
}

TEST_F(WeeklyContestTest, FirstPlaceWithTheShippedValuesPaysFiveHundredCoinsAndFiveHints) {
  // Start is skipped on purpose: it would replace the shipped value that this test is about.
  contest.emplace();
  Prefs::SetInt(PLAYER_LEVEL, Parameters::GetStartingLevel());
  ASSERT_TRUE(contest->IsWeeklyContestActive());
  FinishWeekAt(1);
  contest->ClaimReward();
  ASSERT_THAT(grants, SizeIs(1));
  EXPECT_EQ(grants[0].rewardInfo.rewards, TOP_REWARD);
  EXPECT_GE(Parameters::GetRewardedRankCount(), 3);
  // A paid rank without a readable reward would grant nothing at the claim, so the shipped value
  // must cover each of them.
  for (int rank = 1; rank <= Parameters::GetRewardedRankCount(); ++rank)
    EXPECT_TRUE(Parameters::GetRewardString(rank)) << rank;
}

}  // namespace
}  // namespace loramel
