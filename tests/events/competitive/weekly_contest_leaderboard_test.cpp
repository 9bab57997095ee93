#include "events/competitive/contest/rows/weekly_contest_leaderboard.h"

#include "core/localization/devad_localization.h"
#include "core/random/seeded_random.h"
#include "core/utils/guest_name_generator.h"
#include "engine/base/unicode.h"
#include "engine/render/image.h"
#include "engine/templates/template_library.h"
#include "events/competitive/bots/bot_nickname_service.h"
#include "events/competitive/contest/panel/weekly_contest_info_panel.h"
#include "events/competitive/contest/panel/weekly_contest_panel.h"
#include "events/competitive/contest/weekly_contest_bot_generator.h"
#include "events/competitive/contest/weekly_contest_manager.h"
#include "payloads/competitive.h"
#include "support/reward_fixture.h"

namespace loramel {
namespace {

using namespace testing;
using Board = WeeklyContestLeaderboard;

// The panel is there at once; this leaves its first frames, which are before any climb moves.
constexpr float OPENING_SECONDS = 0.1f;

class WeeklyContestLeaderboardTest : public RewardFixture {
 protected:
  WeeklyContestLeaderboardTest() {
    SetRemote(RC::leaderboard_parameter_v2, R"({"isActive":1, "starting_level":30})");
    RegisterService<BotNicknameService>();
    contest = &RegisterService<WeeklyContestManager>();
    // Two days in, so that the bots have spread out.
    clock.Advance(std::chrono::hours(48));
  }

  // The score that puts the player at this rank now. The player goes before bots on equal points.
  int ScoreForRank(int rank) const {
    std::vector<int> points;
    for (const auto& row : contest->GetCurrentLeaderboard())
      if (!row.isPlayer) points.push_back(row.point);
    std::ranges::sort(points, std::greater<>());
    EXPECT_GT(points[rank - 2], points[rank - 1]) << "a tie would move the player up";
    return points[rank - 1];
  }

  Board& OpenPanel() {
    OpenPopup<WeeklyContestPanel>();
    Wait(OPENING_SECONDS);
    return *Stage().Find("WeeklyContestPanel")->Find("leaderboard")->Get<Board>();
  }

  static float RowY(const Board& board, int index) { return board.Rows()[index]->GetNode().Position().y; }

  WeeklyContestManager* contest = nullptr;
};

TEST_F(WeeklyContestLeaderboardTest, AClimbTakesLongerTheFartherItGoes) {
  struct Case {
    int ranks;
    Board::RankUpTiming timing;
  };
  const Case cases[] = {
      {1, {0.55f, 0.25f, 0}},         // the shortest climb
      {7, {0.84f, 0.378f, 0.077f}},   // 12th to 5th
      {8, {0.96f, 0.432f, 0.0754f}},  // 12th to 4th
      {15, {1.4f, 0.5f, 0.9f / 14}},  // 20th to 5th reaches both limits
  };
  for (const auto& [ranks, timing] : cases) {
    const Board::RankUpTiming actual = Board::RankUpTimingFor(ranks);
    EXPECT_NEAR(actual.duration, timing.duration, 1e-3) << ranks;
    EXPECT_NEAR(actual.rowStep, timing.rowStep, 1e-3) << ranks;
    EXPECT_NEAR(actual.interval, timing.interval, 1e-3) << ranks;
  }
}

TEST_F(WeeklyContestLeaderboardTest, FromTwentiethToFifthTheRowClimbsWithTheViewAndFifteenRowsStepDown) {
  contest->SetUserScore(ScoreForRank(5));
  contest->SetLastKnownRank(20);
  contest->SetLeaderboardFirstOpenOfWeekDone();
  Board& board = OpenPanel();

  // It starts at its old place, with the rows it will pass above it.
  ASSERT_TRUE(board.IsRankAnimating());
  EXPECT_EQ(board.PlayerRowIndex(), 19);
  std::vector<float> passedBefore;
  for (int i = 4; i < 19; ++i) passedBefore.push_back(RowY(board, i));
  const float playerBefore = RowY(board, 19);
  const float viewBefore = board.GetScrollView().Offset();

  Wait(Board::RANK_UP_PREWAIT + 0.5f);
  const float midway = RowY(board, 19);
  EXPECT_GT(midway, passedBefore.back());
  EXPECT_LT(midway, passedBefore.front());
  EXPECT_LT(board.GetScrollView().Offset(), viewBefore) << "the view follows the row up";
  EXPECT_FALSE(board.IsStickyRowShown(true));

  Wait(1.2f);
  ASSERT_FALSE(board.IsRankAnimating());
  EXPECT_EQ(board.PlayerRowIndex(), 4);
  for (int i = 0; i < std::ssize(board.Rows()); ++i) EXPECT_EQ(board.Rows()[i]->Rank(), i + 1);
  // Each passed row has stepped down into the place below its old one.
  for (int k = 0; k < 15; ++k) EXPECT_FLOAT_EQ(RowY(board, 5 + k), k + 1 < 15 ? passedBefore[k + 1] : playerBefore);
  EXPECT_FLOAT_EQ(RowY(board, 4), passedBefore.front());
  EXPECT_NEAR(board.GetScrollView().NormalizedPosition(), board.RowScrollPosition(4), 1e-4);
  EXPECT_EQ(contest->GetLastKnownRank(), 5);
  EXPECT_EQ(contest->GetButtonLastKnownRank(), 5);
}

TEST_F(WeeklyContestLeaderboardTest, NoClimbForAPlaceThatIsNoBetter) {
  contest->SetUserScore(ScoreForRank(12));
  contest->SetLastKnownRank(6);
  Board& board = OpenPanel();
  EXPECT_FALSE(board.IsRankAnimating());
  EXPECT_EQ(board.PlayerRowIndex(), 11);
  EXPECT_NEAR(board.GetScrollView().NormalizedPosition(), board.RowScrollPosition(11), 1e-4);
  EXPECT_EQ(contest->GetLastKnownRank(), 12);
}

TEST_F(WeeklyContestLeaderboardTest, ACopyOfThePlayersRowPinsToTheEdgeThatTheRowHasLeft) {
  contest->SetUserScore(ScoreForRank(15));
  Board& board = OpenPanel();
  Wait(1.5f);
  ScrollView& view = board.GetScrollView();
  ASSERT_GT(view.MaxOffset(), 0);

  struct Case {
    float offset;
    bool top;
    bool bottom;
  };
  const Case cases[] = {{view.MaxOffset(), true, false},
                        {0, false, true},
                        {(1 - board.RowScrollPosition(14)) * view.MaxOffset(), false, false}};
  for (const auto& [offset, top, bottom] : cases) {
    view.SetOffset(offset);
    Wait(0.05f);
    EXPECT_EQ(board.IsStickyRowShown(true), top) << offset;
    EXPECT_EQ(board.IsStickyRowShown(false), bottom) << offset;
  }
}

// Like the other full-screen panels it is there at once, its board and buttons ready, and gone at once.
TEST_F(WeeklyContestLeaderboardTest, ThePanelOpensAndClosesAtOnce) {
  OpenPopup<WeeklyContestPanel>();
  Step();
  const Handle<Node> panel = Stage().Find("WeeklyContestPanel");
  ASSERT_TRUE(panel && panel->IsActiveSelf());
  EXPECT_EQ(panel->Get<CanvasGroup>()->Alpha(), 1);
  EXPECT_TRUE(panel->Get<CanvasGroup>()->IsInteractable());
  EXPECT_FALSE(panel->Find("leaderboard")->Get<Board>()->Rows().empty());
  EXPECT_TRUE(panel->Find("closeButton")->Get<DevadButton>()->IsInteractable());

  popups.ClosePopup<WeeklyContestPanel>();
  Step();
  EXPECT_FALSE(popups.IsPopupOpened<WeeklyContestPanel>());
  EXPECT_TRUE(!panel || !panel->IsActiveInHierarchy());
}

// So are its rules, opened from the board: they take taps from their first frame, and a tap beside their card reaches
// neither the board beneath nor the rules, which only their close button puts away.
TEST_F(WeeklyContestLeaderboardTest, TheRulesOpenAndCloseAtOnceAndOnlyFromTheirButton) {
  OpenPanel();
  Wait(1);
  Tap("WeeklyContestPanel/infoButton");
  Step();
  const Handle<Node> rules = Stage().Find("WeeklyContestInfoPanel");
  ASSERT_TRUE(rules && rules->IsActiveSelf());
  const Handle<Node> panel = rules->Find("panel");
  ASSERT_TRUE(panel);
  EXPECT_EQ(rules->Get<CanvasGroup>()->Alpha(), 1);
  EXPECT_TRUE(rules->Get<CanvasGroup>()->IsInteractable());
  EXPECT_EQ(panel->Scale(), Vec2(1));
  EXPECT_FALSE(IsShown("fadePanel"));

  // Beside the card, and on the board's close button, which lies outside it.
  Wait(1);
  const Rect card = panel->WorldBounds();
  const Vec2 boardClose = At("WeeklyContestPanel/closeButton").WorldCenter();
  ASSERT_FALSE(card.Contains(boardClose));
  for (const Vec2 point : {Vec2(card.Center().x, card.min.y - 100), boardClose}) {
    Tap(point);
    Wait(0.5f);
    EXPECT_TRUE(popups.IsPopupOpened<WeeklyContestInfoPanel>()) << point.x << ", " << point.y;
    EXPECT_TRUE(popups.IsPopupOpened<WeeklyContestPanel>()) << point.x << ", " << point.y;
  }

  Tap("WeeklyContestInfoPanel/closeButton");
  Step();
  EXPECT_FALSE(popups.IsPopupOpened<WeeklyContestInfoPanel>());
  EXPECT_TRUE(!rules || !rules->IsActiveInHierarchy());
  EXPECT_TRUE(popups.IsPopupOpened<WeeklyContestPanel>());
}

TEST_F(WeeklyContestLeaderboardTest, TheSecondOpeningOfTheWeekSlidesNothingIn) {
  // Each opening builds its own board, and closing the panel destroys it.
  const auto isSliding = [](const Board& board) {
    return std::ranges::any_of(board.Rows(),
                               [](const auto& row) { return row->GetHolderRectTransform().Position().x > 1; });
  };
  EXPECT_TRUE(isSliding(OpenPanel()));
  Wait(1.5f);
  popups.ClosePopup<WeeklyContestPanel>();
  Wait(1);
  EXPECT_FALSE(isSliding(OpenPanel()));
}

TEST_F(WeeklyContestLeaderboardTest, TheRulesReadAsOnePageInEveryLanguage) {
  for (const DevadLanguage language :
       {DevadLanguage::TURKISH, DevadLanguage::ENGLISH, DevadLanguage::SPANISH, DevadLanguage::RUSSIAN,
        DevadLanguage::PORTUGUESE, DevadLanguage::PORTUGUESE_BRAZIL}) {
    DevadLocalization::SetLanguage(language);
    OpenPopup<WeeklyContestInfoPanel>();
    Wait(0.3f);
    Node& panel = *Stage().Find("WeeklyContestInfoPanel");
    std::vector<float> sizes;
    for (const char* rule : {"pointsRule/text", "weekRule/text", "prizeRule/text"}) {
      const Text& text = *View(panel).NodeAt(rule).Get<Text>();
      EXPECT_TRUE(text.Fits()) << DevadLocalization::GetLanguageCode() << ": " << text.GetPlainText();
      sizes.push_back(text.GetFontSize());
    }
    EXPECT_THAT(sizes, Each(sizes.front())) << DevadLocalization::GetLanguageCode();
    popups.ClosePopup<WeeklyContestInfoPanel>();
    Wait(0.3f);
  }
}

// The names that the game makes for guests show whole in every language; a long one that a player typed ends in an
// ellipsis. Either keeps clear of the points.
TEST_F(WeeklyContestLeaderboardTest, ANameShowsWholeOrEndsInAnEllipsisAndKeepsClearOfThePoints) {
  constexpr float GAP = 32;
  auto& row = Instantiate<WeeklyContestRankingItem>(WeeklyContestRankingItem::TEMPLATE, Stage());
  const View parts(row.GetNode());
  const Text& name = *parts.NodeAt("name").Get<Text>();
  const float pointsLeft = parts.NodeAt("points").WorldBounds().min.x;
  const auto inkRight = [&] {
    float right = -INFINITY;
    for (const TextCharacter& character : name.GetCharacters()) {
      if (character.isVisible) right = std::max(right, name.GetNode().ToWorld(character.bounds.max).x);
    }
    return right;
  };

  SeededRandom random(7);
  for (const DevadLanguage language :
       {DevadLanguage::TURKISH, DevadLanguage::ENGLISH, DevadLanguage::SPANISH, DevadLanguage::RUSSIAN,
        DevadLanguage::PORTUGUESE, DevadLanguage::PORTUGUESE_BRAZIL}) {
    DevadLocalization::SetLanguage(language);
    // As long as a made name gets, in the widest letters that it may draw.
    std::string widest = Localize("guestText") + "_";
    while (CharacterCount(widest) < CharacterCount(GenerateGuestName(random))) widest += 'm';
    for (const std::string& guest : {GenerateGuestName(random), widest}) {
      row.Initialize({.userName = guest, .rank = 9, .point = 120, .isPlayer = true});
      EXPECT_TRUE(name.Fits()) << guest;
      EXPECT_LE(inkRight() + GAP, pointsLeft) << guest;
    }
  }
  row.Initialize({.userName = "Wilhelmina Woodworth", .rank = 9, .point = 120});
  EXPECT_TRUE(std::ranges::any_of(name.GetCharacters(), [](const TextCharacter& character) {
    return character.isVisible && character.character == U'…';
  }));
  EXPECT_GE(name.GetFontSize(), 36);
  EXPECT_LE(inkRight() + GAP, pointsLeft);
}

// A row that is shown again for another rank tells only of that rank's prize.
TEST_F(WeeklyContestLeaderboardTest, AReusedRowShowsThePrizeOfItsPresentRank) {
  auto& row = Instantiate<WeeklyContestRankingItem>(WeeklyContestRankingItem::TEMPLATE, Stage());
  const View parts(row.GetNode());
  const auto balloon = [&] {
    std::vector<std::string> amounts;
    for (const Text* text : parts.NodeAt("reward/giftBox/rewardBalloon/items").GetInSubtree<Text>())
      amounts.push_back(text->GetText());
    return amounts;
  };
  const auto shown = [&](std::string_view path) { return parts.NodeAt(path).IsActiveSelf(); };

  row.Initialize({.userName = "Mira", .avatarId = 3, .rank = 1, .point = 90});
  EXPECT_TRUE(shown("medal"));
  EXPECT_FALSE(shown("rank"));
  EXPECT_TRUE(shown("reward/giftBox"));
  EXPECT_THAT(balloon(), ElementsAre(HasSubstr("500"), HasSubstr("5")));

  row.Initialize({.userName = "Mira", .avatarId = 3, .rank = 2, .point = 90});
  EXPECT_THAT(balloon(), ElementsAre(HasSubstr("300"), HasSubstr("3")));

  row.Initialize({.userName = "Mira", .avatarId = 3, .rank = 5, .point = 90});
  EXPECT_FALSE(shown("reward/giftBox"));
  EXPECT_TRUE(shown("reward/single/icon"));
  EXPECT_EQ(parts.NodeAt("reward/single/amount").Get<Text>()->GetText(), "50");
  EXPECT_EQ(parts.NodeAt("rank/label").Get<Text>()->GetText(), "5");
  EXPECT_FALSE(shown("medal"));

  row.Initialize({.userName = "Mira", .avatarId = 3, .rank = 6, .point = 90});
  EXPECT_FALSE(shown("reward"));
}

TEST_F(WeeklyContestLeaderboardTest, OnlyABotThatIsPlayingShowsTheDotAndNoBotWearsTheAccountsPicture) {
  auto& row = Instantiate<WeeklyContestRankingItem>(WeeklyContestRankingItem::TEMPLATE, Stage());
  const View parts(row.GetNode());
  const auto avatar = [&] { return parts.NodeAt("avatar").Get<Image>()->GetSprite()->name; };

  row.Initialize({.userName = "Jun", .avatarId = 0, .rank = 8, .isOnline = true});
  EXPECT_TRUE(parts.NodeAt("online").IsActiveSelf());
  EXPECT_NE(avatar(), Service<ProfileAvatarManager>().GetProfilePictureAvatar(0)->name);
  EXPECT_FALSE(parts.NodeAt("profileButton").Get<DevadButton>()->IsInteractable());

  row.Initialize({.userName = "You", .avatarId = 0, .rank = 8, .isPlayer = true, .isOnline = true});
  EXPECT_FALSE(parts.NodeAt("online").IsActiveSelf());
  EXPECT_EQ(avatar(), Service<ProfileAvatarManager>().GetProfilePictureAvatar(0)->name);
  EXPECT_TRUE(parts.NodeAt("profileButton").Get<DevadButton>()->IsInteractable());
}

// A remote value can leave a rewarded rank without a prize. Collecting it then pays nothing, and the panel moves on to
// the running week instead of keeping the player with no way out.
TEST_F(WeeklyContestLeaderboardTest, ARewardedRankWithoutAPrizeStillLetsThePlayerOut) {
  SetRemote(RC::leaderboard_parameter_v2,
            R"({"isActive":1, "starting_level":30,
                "rewards":{"1":"c:500","2":"c:300","3":"c:200","4":"c:100","5":"c:50","7":"c:5"}})");
  Service<WeeklyContestManager>().Refresh();
  contest->SetUserScore(ScoreForRank(6));
  contest->SetUserPreviousScore();
  SetNow(DateTime(2027, 3, 8, 0, 0, 1));
  Fire<WeeklyContestWeekEndedEvent>();
  const int coins = Prefs::GetInt(COIN);

  Board& board = OpenPanel();
  Wait(1.5f);
  ASSERT_TRUE(board.IsResultShown());
  EXPECT_FALSE(Stage().Find("WeeklyContestPanel")->Find("closeButton")->IsActiveSelf());
  board.OnPlayButtonClicked();
  Wait(3);
  EXPECT_FALSE(board.IsResultShown());
  EXPECT_EQ(Prefs::GetInt(COIN), coins);
  EXPECT_TRUE(Stage().Find("WeeklyContestPanel")->Find("closeButton")->IsActiveSelf());
}

TEST_F(WeeklyContestLeaderboardTest, AWeekThatPaidNothingIsShownOnceAndThenLeftForTheRunningWeek) {
  contest->SetUserScore(ScoreForRank(8));
  contest->SetUserPreviousScore();
  SetNow(DateTime(2027, 3, 8, 0, 0, 1));
  Fire<WeeklyContestWeekEndedEvent>();
  ASSERT_TRUE(contest->HasUnseenWeekEnd());

  Board& board = OpenPanel();
  Wait(1.5f);
  EXPECT_TRUE(board.IsResultShown());
  EXPECT_EQ(TextAt("WeeklyContestPanel/playButton/label"), "Continue");
  EXPECT_EQ(TextAt("WeeklyContestPanel/timer/label"), "Finished");
  const int lastRank = contest->GetLastKnownRank();
  board.OnPlayButtonClicked();
  Wait(2);
  EXPECT_FALSE(contest->HasUnseenWeekEnd());
  EXPECT_FALSE(board.IsResultShown());
  EXPECT_FALSE(At("WeeklyContestPanel/bottomArea").IsActiveSelf());
  EXPECT_NE(TextAt("WeeklyContestPanel/timer/label"), "Finished");
  // While the ended week showed, its rank was not taken for a live one, so the next climb starts from nothing.
  EXPECT_EQ(lastRank, 0);
  EXPECT_EQ(contest->GetLastKnownRank(), board.Rows()[board.PlayerRowIndex()]->Rank());
}

}  // namespace
}  // namespace loramel
