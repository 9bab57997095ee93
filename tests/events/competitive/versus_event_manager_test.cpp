/*
 * Follows a duel from joining through scoring to its end, reward and change of tier. The match
 * lives in the stored preferences, so tests set it up by writing the keys and build the manager
 * anew to show that nothing is lost. Time passes only when a test moves the clock. Exact scores of
 * the opponent rest on one fixed seed and tier, for which the final score is 144.
 */
#include "events/competitive/versus/versus_event_manager.h"

#include "events/competitive/bots/bot_nickname_service.h"
#include "payloads/competitive.h"
#include "payloads/level.h"
#include "support/live_event_fixture.h"

namespace loramel {
namespace {

using namespace testing;

class VersusEventTest : public LiveEventFixture {
 protected:
  VersusEventTest() {
    RegisterService<BotNicknameService>();
    // The event is switched on before the manager is built. Tests that change the parameters later
    // complete a fetch afterwards.
    SetRemote(RC::versus_event_parameters, R"({"isActive":1})");
    duel.emplace();
  }

  // As after a restart.
  void Restart() {
    duel.reset();
    duel.emplace();
  }
  void SkipSeconds(double seconds) { clock.Advance(std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000))); }
  void FindWords(int count, GameMode mode = GameMode::NORMAL) {
    for (int i = 0; i < count; ++i) Fire(WordFoundEvent{.word = "TULIP", .gameMode = mode});
  }
  void CompleteLevel(int unfoundWordCount = 0) { Fire(LevelCompletedEvent{.unfoundWordCount = unfoundWordCount}); }
  void SetOnline(bool online) { host.GetDevice().isOnline = online; }
  // A match that is already stored, against the opponent of seed 12345.
  void StoreMatch(int userScore, int tier = 5, bool isFirstBot = false) {
    // Joining comes first because it sets the end time and starts with its own opponent and a
    // score of 0. Both are then overwritten.
    duel->JoinMatch();
    Prefs::SetString(
        VERSUS_BOT_DATA,
        Json(VersusBotData{
                 .userName = "Rosa", .avatarId = 3, .tier = tier, .matchSeed = 12345, .isFirstBot = isFirstBot})
            .dump());
    Prefs::SetInt(VERSUS_USER_SCORE, userScore);
  }
  int Coins() const {
    int coins = 0;
    for (const auto& grant : grants) {
      for (const Reward& reward : grant.rewardInfo.rewards)
        coins += reward.itemType == ItemType::COIN ? reward.amount : 0;
    }
    return coins;
  }

  std::optional<VersusEventManager> duel;
};

TEST_F(VersusEventTest, JoiningStoresAFreshMatchAgainstAFirstOpponent) {
  // These stand for what an earlier match left behind, and joining must clear them all.
  Prefs::SetInt(VERSUS_USER_SCORE, 9);
  Prefs::SetBool(VERSUS_TIME_UP_BANNER_SHOWN, true);
  Prefs::SetInt(VERSUS_LAST_SEEN_BOT_SCORE, 4);
  duel->JoinMatch();

  EXPECT_TRUE(duel->IsMatchRunning());
  EXPECT_EQ(duel->GetTimeRemaining(), TimeSpan::FromMinutes(30));
  EXPECT_EQ(duel->GetUserScore(), 0);
  EXPECT_EQ(duel->GetLastSeenBotScore(), 0);
  EXPECT_FALSE(Prefs::GetBool(VERSUS_TIME_UP_BANNER_SHOWN));
  const std::optional<VersusBotData> bot = duel->GetCurrentBot();
  ASSERT_TRUE(bot);
  EXPECT_THAT(bot->userName, Not(IsEmpty()));
  EXPECT_THAT(bot->avatarId, AllOf(Ge(1), Le(13)));
  EXPECT_EQ(bot->tier, 5);
  EXPECT_TRUE(bot->isFirstBot);
  // 100 ns ticks since the year 1, cut to 31 bits.
  EXPECT_EQ(bot->matchSeed, static_cast<int>(DateTimeExtensions::Now().Ticks() & 0x7FFFFFFF));

  Restart();
  // The opponent, name included, is read back from storage and not drawn again.
  EXPECT_EQ(duel->GetCurrentBot(), bot);
  // The exact text is pinned because this is the form in which a running match is stored.
  EXPECT_EQ(Json(VersusBotData{"Rosa", 3, 5, 12345, false}).dump(),
            R"({"userName":"Rosa","avatarId":3,"tier":5,"matchSeed":12345,"isFirstBot":false})");
  duel->EndAndClearMatch();
  duel->JoinMatch();
  EXPECT_FALSE(duel->GetCurrentBot()->isFirstBot);
  // Only the opponent of the very first match is marked as first, and the next one has another
  // name.
  EXPECT_NE(duel->GetCurrentBot()->userName, bot->userName);
}

TEST_F(VersusEventTest, TheMatchEndsOnTimeAndTheTimerCanStartAgain) {
  duel->JoinMatch();
  SkipSeconds(9);
  // Starting the timer again gives the full 30 minutes, not what was left after 9 seconds.
  duel->StartMatchTimer();
  EXPECT_EQ(duel->GetTimeRemaining(), TimeSpan::FromMinutes(30));
  SkipSeconds(30 * 60 - 1);
  EXPECT_TRUE(duel->IsMatchRunning());
  // The match is over at exactly 30 minutes, not just after them.
  SkipSeconds(1);
  EXPECT_FALSE(duel->IsMatchRunning());
  EXPECT_TRUE(duel->IsMatchTimeEnded());
  EXPECT_TRUE(duel->IsResultPushAvailable());
  SetOnline(false);
  EXPECT_FALSE(duel->IsResultPushAvailable());

  duel->EndAndClearMatch();
  EXPECT_FALSE(duel->HasMatch());
  EXPECT_FALSE(duel->IsMatchTimeEnded());
  EXPECT_FALSE(duel->GetCurrentBot());
  // Clearing also drops the stored parameters, so the next match takes the current ones.
  EXPECT_EQ(Prefs::GetString(VERSUS_CACHED_RC), "");
}

TEST_F(VersusEventTest, AMatchJoinedWhileTheClockRanYearsAheadIsOverOnceItIsRight) {
  StoreMatch(4);
  // No match can last that long, so such an end time counts as already passed. Otherwise the
  // player would be stuck in this match for years.
  const DateTime farAhead = DateTimeExtensions::Now().AddDays(1566);
  Prefs::SetString(VERSUS_MATCH_END_TIME, DateTimeExtensions::DateTimeToString(farAhead, DateTimeSaveFormat::ISO));
  EXPECT_TRUE(duel->IsMatchTimeEnded());
  EXPECT_EQ(duel->GetTimeRemaining(), TimeSpan());
  EXPECT_TRUE(duel->IsResultPushAvailable());
  duel->EndAndClearMatch();
  EXPECT_FALSE(duel->HasMatch());
}

TEST_F(VersusEventTest, OnlyMainLevelWordsCountAndOnlyWhenTheLevelIsCompletedOnline) {
  duel->JoinMatch();
  FindWords(4);
  FindWords(3, GameMode::DAILY);
  // Found words wait in a count of their own and reach the score only when the level is completed.
  // Words of the daily mode are not counted at all.
  EXPECT_EQ(Prefs::GetInt(VERSUS_PENDING_WORD_COUNT), 4);
  EXPECT_EQ(duel->GetUserScore(), 0);
  // The key word revealed three words, which count as found.
  CompleteLevel(3);
  // The 4 found words and the 3 revealed ones make 7.
  EXPECT_EQ(duel->GetUserScore(), 7);

  // Without a word found in the match, the revealed ones count for nothing.
  CompleteLevel(3);
  EXPECT_EQ(duel->GetUserScore(), 7);

  FindWords(5);
  SetOnline(false);
  CompleteLevel();
  EXPECT_EQ(duel->GetUserScore(), 7);
  // Completing a level offline throws its words away, so they cannot be added later.
  EXPECT_EQ(Prefs::GetInt(VERSUS_PENDING_WORD_COUNT), 0);

  // A count that play cannot write fills the score and goes no further.
  SetOnline(true);
  Prefs::SetInt(VERSUS_PENDING_WORD_COUNT, std::numeric_limits<int>::max());
  CompleteLevel(3);
  EXPECT_EQ(duel->GetUserScore(), std::numeric_limits<int>::max());
}

TEST_F(VersusEventTest, WordsOfALevelThatOutlastsTheMatchCountAtTheNextFinishTick) {
  duel->JoinMatch();
  FindWords(2);
  // The 2 words found before the end are still pending here, and the 6 after it must not join
  // them.
  SkipSeconds(30 * 60);
  FindWords(6);
  SetOnline(false);
  // The finish event adds the pending words even offline. It also empties the count, so completing
  // the level afterwards adds nothing.
  Fire<VersusEventFinishEvent>();
  EXPECT_EQ(duel->GetUserScore(), 2);
  SetOnline(true);
  CompleteLevel(4);
  EXPECT_EQ(duel->GetUserScore(), 2);
}

TEST_F(VersusEventTest, TheOpponentScoresFromItsSeedAndTakesTiesOnceTheTimeIsOver) {
  StoreMatch(8);
  SkipSeconds(107);
  EXPECT_EQ(duel->GetBotScore(), 8);
  // While the match is running, a tie at 8 counts as a win for the player.
  EXPECT_TRUE(duel->DidUserWin());
  SkipSeconds(600 - 107);
  EXPECT_EQ(duel->GetBotScore(), 49);

  SkipSeconds(30 * 60);
  Prefs::SetInt(VERSUS_USER_SCORE, 144);
  // The bonus comes from the seed and lies between 1 and 10, so the score is the same each time it
  // is asked for.
  const int bonus = VersusEventManager::GetTiebreakerBonus(12345);
  EXPECT_THAT(bonus, AllOf(Ge(1), Le(10)));
  EXPECT_EQ(duel->GetBotScore(), 144 + bonus);
  EXPECT_EQ(duel->GetBotScore(), 144 + bonus);
  EXPECT_FALSE(duel->DidUserWin());
  Prefs::SetInt(VERSUS_USER_SCORE, 143);
  // At 143 the opponent's own 144 is ahead already, and no bonus is added.
  EXPECT_EQ(duel->GetBotScore(), 144);
}

TEST_F(VersusEventTest, AWinPaysOnceAndLowersTheTierAndATieRaisesIt) {
  // One point more than the opponent's final 144 is the narrowest win.
  StoreMatch(145);
  SkipSeconds(30 * 60);
  ASSERT_TRUE(duel->DidUserWin());
  duel->ClaimReward();
  // The first claim clears the match, so the second finds nothing to pay.
  duel->ClaimReward();
  EXPECT_EQ(Coins(), 50);
  ASSERT_THAT(grants, SizeIs(1));
  EXPECT_EQ(grants[0].rewardInfo.currencyChangeReason, CurrencyIncreaseReason::VERSUS_EVENT);
  // A win lowers the tier, which makes the next opponent faster.
  EXPECT_EQ(duel->GetPlayerTier(), 4);
  EXPECT_FALSE(duel->HasMatch());

  Prefs::SetInt(VERSUS_PLAYER_TIER, 5);
  // 144 is a tie and therefore a loss: the tier goes from 5 to 6, and clearing again does not
  // raise it further.
  StoreMatch(144);
  SkipSeconds(30 * 60);
  ASSERT_FALSE(duel->DidUserWin());
  duel->EndAndClearMatch();
  duel->EndAndClearMatch();
  EXPECT_EQ(duel->GetPlayerTier(), 6);
  EXPECT_EQ(Coins(), 50);
}

TEST_F(VersusEventTest, TheTierStaysInItsRangeAndTheFirstMatchLeavesItAlone) {
  // A stored 0 takes the starting tier 5, while other values outside 1 to 10 move to the nearest
  // end.
  const std::pair<int, int> stored[] = {{0, 5}, {-4, 1}, {12, 10}, {7, 7}};
  for (const auto& [value, tier] : stored) {
    Prefs::SetInt(VERSUS_PLAYER_TIER, value);
    EXPECT_EQ(duel->GetPlayerTier(), tier) << value;
  }

  Prefs::DeleteKey(VERSUS_PLAYER_TIER);
  StoreMatch(0, 5, true);
  SkipSeconds(30 * 60);
  duel->EndAndClearMatch();
  // The player lost, but against a first opponent, so no tier is written.
  EXPECT_FALSE(Prefs::HasKey(VERSUS_PLAYER_TIER));

  // A loss at the weakest tier and a win at the strongest stay where they are.
  Prefs::SetInt(VERSUS_PLAYER_TIER, 10);
  StoreMatch(0, 10);
  SkipSeconds(30 * 60);
  duel->EndAndClearMatch();
  EXPECT_EQ(duel->GetPlayerTier(), 10);
  Prefs::SetInt(VERSUS_PLAYER_TIER, 1);
  StoreMatch(999, 1);
  SkipSeconds(30 * 60);
  duel->ClaimReward();
  EXPECT_EQ(duel->GetPlayerTier(), 1);

  // Clearing when there is no match moves nothing.
  duel->JoinMatch();
  // Blanking the opponent's data leaves no match to lose, although the player has just joined one.
  Prefs::SetString(VERSUS_BOT_DATA, "");
  duel->EndAndClearMatch();
  EXPECT_EQ(duel->GetPlayerTier(), 1);
}

TEST_F(VersusEventTest, AMatchKeepsTheParametersItWasJoinedWith) {
  SetRemote(RC::versus_event_parameters, R"({"isActive":1, "match_duration_minutes":10, "reward":"c|80+h|2"})");
  CompleteFetch();
  duel->JoinMatch();
  SetRemote(RC::versus_event_parameters, R"({"isActive":0, "match_duration_minutes":60, "reward":"c|5"})");
  CompleteFetch();
  // The match carries its parameters through the new fetch and the restart. It still lasts 10
  // minutes and counts as enabled, though the event is now switched off.
  Restart();
  EXPECT_EQ(duel->GetMatchDurationMinutes(), 10);
  EXPECT_TRUE(duel->IsEventEnabledFromRemoteConfig());
  EXPECT_THAT(duel->GetRewardItems(), ElementsAre(Reward{ItemType::COIN, 80}, Reward{ItemType::HINT, 2}));

  duel->EndAndClearMatch();
  // Without a match the fetched parameters apply at last: 60 minutes, and no event.
  EXPECT_EQ(duel->GetMatchDurationMinutes(), 60);
  EXPECT_FALSE(duel->IsEventAvailable());
}

TEST_F(VersusEventTest, MissingOrUnreadableParametersTakeTheirFallbacks) {
  // One value has the wrong type, one reward has no readable amount and the rest are missing. Each
  // falls back by itself: 5 minutes of warning, a match of 30 and 50 coins.
  SetRemote(RC::versus_event_parameters, R"({"isActive":1, "warning_minutes":"soon", "reward":"c|lots"})");
  CompleteFetch();
  EXPECT_EQ(duel->GetWarningMinutes(), 5);
  EXPECT_EQ(duel->GetMatchDurationMinutes(), 30);
  EXPECT_EQ(duel->GetBotScoreConfig(), VersusBotScoreConfig());
  EXPECT_THAT(duel->GetRewardItems(), ElementsAre(Reward{ItemType::COIN, 50}));

  Prefs::SetInt(VERSUS_CHEAT_BOT_WORDS_PER_LEVEL, 3);
  // The cheat key sets the words of a level on top of the configuration.
  EXPECT_EQ(duel->GetBotScoreConfig().forcedWordsPerLevel, 3);
}

TEST_F(VersusEventTest, TheInvitationComesOnceADayOnlineFromItsLevel) {
  SetRemote(RC::versus_event_parameters, R"({"isActive":1, "min_level":20})");
  CompleteFetch();
  Prefs::SetInt(PLAYER_LEVEL, 19);
  EXPECT_FALSE(duel->IsInvitePushAvailable());
  // The lowest level is included: 19 is too low and 20 is enough.
  Prefs::SetInt(PLAYER_LEVEL, 20);
  EXPECT_TRUE(duel->IsInvitePushAvailable());
  SetOnline(false);
  EXPECT_FALSE(duel->IsInvitePushAvailable());
  SetOnline(true);

  duel->MarkInvitePushShownToday();
  Restart();
  EXPECT_FALSE(duel->IsInvitePushAvailable());
  // One second past midnight is a new day, so the invitation does not wait for 24 hours.
  SetNow(DateTime(2027, 3, 2, 0, 0, 1));
  EXPECT_TRUE(duel->IsInvitePushAvailable());
  // Skipping uses up the day just as showing the invitation does.
  duel->SkipInviteForToday();
  EXPECT_TRUE(duel->IsInviteSkippedToday());
  EXPECT_FALSE(duel->IsInvitePushAvailable());
  SetNow(DateTime(2027, 3, 3, 8));
  EXPECT_TRUE(duel->IsInvitePushAvailable());

  duel->JoinMatch();
  EXPECT_FALSE(duel->IsInvitePushAvailable());
  // Without isActive the event counts as switched off. That shows once the match is cleared,
  // because until then its own parameters hold.
  SetRemote(RC::versus_event_parameters, R"({"min_level":20})");
  CompleteFetch();
  duel->EndAndClearMatch();
  EXPECT_FALSE(duel->IsInvitePushAvailable());
}

TEST_F(VersusEventTest, TheLastSeenScoresAreWhatTheStandingsShowed) {
  StoreMatch(12);
  SkipSeconds(600);
  // Both scores are noted at this moment: the player's 12 and the 49 that the opponent has after
  // 600 seconds.
  duel->UpdateLastSeenScores();
  EXPECT_EQ(duel->GetLastSeenUserScore(), 12);
  EXPECT_EQ(duel->GetLastSeenBotScore(), 49);
  duel->ResetLastSeenScores();
  EXPECT_EQ(duel->GetLastSeenBotScore(), 0);
}

}  // namespace
}  // namespace loramel
