/*
 * Checks the quest that counts found words towards reward tiers within a day. Start sets the tiers
 * and builds the manager, FindWords fires word events, and OnTierFilled pays a tier by its index.
 * A second Start plays a restart, which must go on from the saved progress, paid tiers and pinned
 * tiers.
 */
#include "events/word_master/daily_word_master_quest_manager.h"

#include "payloads/level.h"
#include "support/live_event_fixture.h"

namespace loramel {
namespace {

class WordMasterTest : public LiveEventFixture {
 protected:
  // Each tier is a total of words, a dash and its rewards, so the default pays at 10, 25 and 50
  // words.
  void Start(std::string_view tiers = "10-c|20,25-h|1+c|30,50-c|100") {
    SetRemote(RC::daily_word_master_quest_parameters_v2,
              fmt::format(R"({{"isActive":1,"rewardProgress":"{}"}})", tiers));
    quest.emplace();
  }
  void FindWords(int count) {
    for (int i = 0; i < count; ++i) Fire<WordFoundEvent>();
  }

  std::optional<DailyWordMasterQuestManager> quest;
};

TEST_F(WordMasterTest, CountsFromItsLevelOnAndUpToTheTotal) {
  Prefs::SetInt(PLAYER_LEVEL, 21);
  Start();
  FindWords(3);
  EXPECT_EQ(quest->GetCurrentProgress(), 0);
  Prefs::SetInt(PLAYER_LEVEL, 22);
  FindWords(60);
  EXPECT_EQ(quest->GetCurrentProgress(), 50);
  // A boundary belongs to the tier that begins there, so 10 gives 10 to 25. At the full 50 there
  // is no next tier, and the last range stays.
  EXPECT_EQ(quest->GetTrack().RangeAt(10), (TierRange{10, 25}));
  EXPECT_EQ(quest->GetTrack().RangeAt(50), (TierRange{25, 50}));
}

TEST_F(WordMasterTest, AnInterruptedVisitResumesAfterThePaidTier) {
  Start();
  FindWords(30);
  EXPECT_TRUE(quest->IsDailyWordMasterQuestFirstClaimPushPopupAvailable());
  // Thirty words fill the tiers at 10 and 25. The first is paid before the restart, so the loop
  // after it must pay just the second, making two grants in total.
  EXPECT_TRUE(quest->OnTierFilled(0));

  Start();
  EXPECT_FALSE(quest->IsDailyWordMasterQuestFirstClaimPushPopupAvailable());
  while (const auto tier = quest->GetTierToFill()) quest->OnTierFilled(*tier);
  ASSERT_EQ(grants.size(), 2u);
  EXPECT_EQ(grants[1].rewardInfo,
            (RewardInfo{{{ItemType::HINT, 1}, {ItemType::COIN, 30}}, CurrencyIncreaseReason::DAILY_WORD_MASTER_QUEST}));
}

TEST_F(WordMasterTest, ADayWithAWordKeepsItsTiersAndStaysOpenUntilMidnight) {
  Start();
  FindWords(1);
  // Level 1 is too low for the quest and the new tiers are shorter, but the word already found
  // keeps both changes out until the reset.
  Prefs::SetInt(PLAYER_LEVEL, 1);
  Start("5-c|1");
  EXPECT_TRUE(quest->IsDailyWordMasterQuestAvailable());
  EXPECT_EQ(quest->GetTrack().Total(), 50);

  SkipHours(15);
  quest->ResetWordMasterQuest();
  EXPECT_FALSE(quest->IsDailyWordMasterQuestAvailable());
  EXPECT_EQ(quest->GetTrack().Total(), 5);
  EXPECT_TRUE(IsScheduled(303101000));
}

TEST_F(WordMasterTest, AnUnreadableLeavingTimePassesInFiveMinutes) {
  Start("1-c|1");
  FindWords(1);
  quest->OnTierFilled(0);
  // The stored time cannot be read, so a new wait of five minutes replaces it. One report shows
  // that the repaired value was kept.
  Prefs::SetString(DAILY_WORD_MASTER_QUEST_CLAIMED_TIME_THRESHOLD, "soon");
  Start();
  EXPECT_FALSE(quest->IsDailyWordMasterQuestFinished());
  clock.Advance(std::chrono::minutes(5));
  EXPECT_TRUE(quest->IsDailyWordMasterQuestFinished());
  EXPECT_EQ(std::exchange(recovered, {}).size(), 1u);
}

TEST_F(WordMasterTest, MalformedTiersCloseTheQuestAndAreReported) {
  for (const char* tiers :
       {"", "10", "x-c|1", "0-c|1", "10-c|1,10-c|1", "1-c|1,2-c|1,3-c|1,4-c|1,5-c|1,6-c|1,7-c|1,8-c|1"}) {
    Start(tiers);
    EXPECT_FALSE(quest->IsDailyWordMasterQuestAvailable()) << tiers;
    EXPECT_FALSE(std::exchange(recovered, {}).empty()) << tiers;
  }
}

}  // namespace
}  // namespace loramel
