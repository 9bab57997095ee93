/*
 * Checks how the contest's button tells the player of new points and a new rank, along with the
 * bottom bar's badge and the gift box. The fixture sets the remote value and the nickname service
 * first, then the manager, then the button. Tests change the score on the manager; the button's
 * gain animation shows the difference from the previous score, updates the rank and marks the
 * score as seen. The waits are matched to the animations, so a change in their length can break a
 * check.
 */
#include "events/competitive/contest/buttons/weekly_contest_button.h"

#include "engine/templates/template_library.h"
#include "events/competitive/bots/bot_nickname_service.h"
#include "events/competitive/contest/buttons/weekly_contest_gift_box_item.h"
#include "events/competitive/contest/buttons/weekly_contest_nav_bottom_button.h"
#include "events/competitive/contest/weekly_contest_manager.h"
#include "payloads/competitive.h"
#include "payloads/feedback.h"
#include "support/live_event_fixture.h"

namespace loramel {
namespace {

using namespace testing;

class WeeklyContestButtonTest : public LiveEventFixture {
 protected:
  WeeklyContestButtonTest() {
    SetRemote(RC::leaderboard_parameter_v2, R"({"isActive":1, "starting_level":30})");
    RegisterService<BotNicknameService>();
    contest = &RegisterService<WeeklyContestManager>();
    button = &Instantiate("Events/WeeklyContestButton", Stage()).Add<WeeklyContestButton>();
    button->Initialize();
  }

  // Raises the score and leaves the previous one alone; the difference between them is the gain
  // that the button shows.
  void Score(int points) { contest->SetUserScore(contest->GetUserScore() + points); }
  std::string RankShown() const { return View(button->GetNode()).NodeAt("rankTag/label").Get<Text>()->GetText(); }
  bool IsBalloonShown() const { return View(button->GetNode()).NodeAt("rankUpBalloon").IsActiveSelf(); }

  WeeklyContestManager* contest = nullptr;
  WeeklyContestButton* button = nullptr;
  std::vector<MenuItemHitEvent>& hits = Record<MenuItemHitEvent>();
  std::vector<DailyWordMasterMenuItemHitEvent>& sounds = Record<DailyWordMasterMenuItemHitEvent>();
};

TEST_F(WeeklyContestButtonTest, AGainFliesUpToThreeItemsAndMakesThePlayerAParticipant) {
  // The score is not reset between the rounds, so the second shows +1 and not +6 only if the first
  // animation has moved the previous score up.
  const std::pair<int, int> gains[] = {{5, 3}, {1, 1}};
  for (const auto& [gain, items] : gains) {
    hits.clear();
    sounds.clear();
    Score(gain);
    ASSERT_TRUE(button->HasGain());
    button->ItemGainAnimation();
    // Early enough to find the items still in flight; the longer wait below lets them land.
    Wait(0.3f);
    EXPECT_THAT(View(button->GetNode()).NodeAt("flyingItems").Children(), SizeIs(items)) << gain;
    EXPECT_EQ(View(button->GetNode()).NodeAt("gainText").Get<Text>()->GetText(), fmt::format("+{}", gain));
    Wait(3);
    // The first and the last item each land with a hit; a single one is both.
    EXPECT_THAT(hits, SizeIs(2)) << gain;
    EXPECT_THAT(sounds, SizeIs(1)) << gain;
    EXPECT_FALSE(button->HasGain());
    EXPECT_EQ(contest->GetSaveData().userPreviousScore, contest->GetUserScore());
  }
}

TEST_F(WeeklyContestButtonTest, OnlyABetterPlaceOpensTheBalloon) {
  SkipHours(40);
  button->UpdateButtonState(true);
  const int start = contest->GetButtonLastKnownRank();
  // There must be a better place left to take, or the balloon would have no reason to open.
  ASSERT_GT(start, 1);
  EXPECT_EQ(RankShown(), std::to_string(start));

  // Between gains the button keeps the place it showed.
  contest->SetUserScore(100000);
  Wait(1.5f);
  EXPECT_EQ(RankShown(), std::to_string(start));
  button->ItemGainAnimation();
  Wait(1.5f);
  EXPECT_TRUE(IsBalloonShown());
  EXPECT_EQ(RankShown(), "1");
  Wait(2);
  EXPECT_FALSE(IsBalloonShown());

  // A worse place is written without a word.
  contest->SetUserScore(0);
  // Takes the 0 as seen. The previous score would otherwise still be 100000, and the single point
  // below would be no gain.
  contest->SetUserPreviousScore();
  contest->SetUserScore(1);
  button->ItemGainAnimation();
  Wait(1.5f);
  EXPECT_FALSE(IsBalloonShown());
  EXPECT_EQ(RankShown(), std::to_string(contest->GetCurrentPlayerRank()));
  // Shows that the place did get worse, so that the closed balloon above means something.
  EXPECT_NE(RankShown(), "1");
}

TEST_F(WeeklyContestButtonTest, AtTheStartingLevelTheButtonWaitsToAppearWithTheOthers) {
  // 30 is the starting_level set in the fixture, so 29 is the last level without the button.
  Prefs::SetInt(PLAYER_LEVEL, 29);
  button->SetButtonActiveStatus();
  EXPECT_FALSE(button->GetNode().IsActiveSelf());
  Prefs::SetInt(PLAYER_LEVEL, 30);
  button->SetButtonActiveStatus();
  EXPECT_FALSE(button->GetNode().IsActiveSelf());
  button->AppearButton();
  EXPECT_TRUE(button->GetNode().IsActiveSelf());
}

TEST_F(WeeklyContestButtonTest, TheBottomBarsBadgeIsPutAwayForTheVisitOnceThePageIsSeen) {
  Node& bar = Instantiate("Menu/BottomBar", Stage());
  auto& bottom = View(bar).NodeAt("leaderboardButton").Add<WeeklyContestNavBottomButton>();
  const View parts(bar);
  bottom.Initialize();
  // Every refresh of the running week counts as the player having seen the score.
  contest->SetUserScore(12);
  Wait(1.5f);
  EXPECT_EQ(bottom.GetState(), WeeklyContestButtonState::ACTIVE);
  EXPECT_EQ(contest->GetSaveData().userPreviousScore, 12);

  contest->SetUserScore(100000);
  // One second into the next week, which starts on the Monday seven days after 2027-03-01.
  SetNow(DateTime(2027, 3, 8, 0, 0, 1));
  Fire<WeeklyContestWeekEndedEvent>();
  Wait(0.1f);
  EXPECT_EQ(bottom.GetState(), WeeklyContestButtonState::CLAIM);
  EXPECT_TRUE(parts.NodeAt("claimObject").IsActiveSelf());
  bottom.OnPageSelected();
  EXPECT_FALSE(parts.NodeAt("claimObject").IsActiveSelf());
  // Long enough for a refresh, as with the score of 12 above; it must not bring the badge back
  // during the visit.
  Wait(1.5f);
  EXPECT_FALSE(parts.NodeAt("claimObject").IsActiveSelf());
  bottom.OnMenuStart();
  EXPECT_TRUE(parts.NodeAt("claimObject").IsActiveSelf());
  EXPECT_EQ(parts.NodeAt("rankHolder/label").Get<Text>()->GetText(), "1");
}

// A reused row of the leaderboard must tell of its present rank's reward.
TEST_F(WeeklyContestButtonTest, AGiftBoxTellsOfTheRankItIsGiven) {
  auto& gift = Instantiate("Events/WeeklyContestGiftBox", Stage()).Add<WeeklyContestGiftBoxItem>();
  const auto items = [&] { return View(gift.GetNode()).NodeAt("rewardBalloon/items").Children().size(); };
  // The ranks go from the most items down to none, so leftovers would show: without clearing, rank
  // 5 would count 3 items instead of 1.
  EXPECT_TRUE(gift.InitializeForRank(1));
  EXPECT_EQ(items(), 2u);
  EXPECT_TRUE(gift.InitializeForRank(5));
  EXPECT_EQ(items(), 1u);
  EXPECT_FALSE(gift.InitializeForRank(6));
  EXPECT_EQ(items(), 0u);
}

}  // namespace
}  // namespace loramel
