/*
 * Plays the duel's join and result shows, and the helpers they are built from, on the main popup's
 * template without the popup. A test hands a sequence its nodes through JoinProperties or
 * ResultProperties, calls Prepare, sets the completion callback and starts it, then steps frames
 * to chosen moments and checks nodes, sounds and haptic pulses. The reel is a controller on the
 * template, apart from the sequences, so it has to be stopped and reset by itself.
 */
#include "core/services/event_bus.h"
#include "events/competitive/versus/sequences/versus_join_sequence.h"
#include "events/competitive/versus/sequences/versus_result_sequence.h"
#include "payloads/feedback.h"
#include "support/platform_fixture.h"

namespace loramel {
namespace {

using namespace testing;

constexpr int OPPONENT_AVATAR = 7;

// The duel's shows, played on the main popup's own template without the popup, so that only the sequences move it.
class VersusSequencesTest : public PlatformFixture {
 protected:
  // The members are built in the order of their declaration, and each needs the one before: the
  // view wraps the screen, and the reel and the question mark are found through the view.
  VersusSequencesTest()
      : screen(Instantiate("Popups/VersusMainPopup/VersusMainPopup", Stage())),
        view(screen),
        reel(*view.Attach<VersusOpponentReelController>("opponentReel")),
        questionMark(view.NodeAt("opponentQuestionMarkText")) {}

  // The panel grows from 620 to 875 for the search and shrinks back for the clash, where both bars
  // meet at 447.5.
  VersusJoinSequenceProperties JoinProperties() const {
    return {.inviteButtonsCanvasGroup = view.Bind("inviteButtons"),
            .timerCanvasGroup = view.Bind("timer"),
            .bottomInfoText = view.Bind("bottomInfoText"),
            .infoTextSmall = view.Bind("infoTextSmall"),
            .infoTextBig = view.Bind("infoTextBig"),
            .opponentFoundText = view.Bind("opponentFoundText"),
            .headlineText = view.Bind("headlineText"),
            .botNameText = view.Bind("botNameText"),
            .userScoreText = view.Bind("userScoreText"),
            .botScoreText = view.Bind("botScoreText"),
            .mainBgRect = view.Bind("mainBg"),
            .bgMinHeight = 620,
            .bgMaxHeight = 875,
            .redPenRect = view.Bind("redPen"),
            .bluePenRect = view.Bind("bluePen"),
            .progressBarsCanvasGroup = view.Bind("progressBars"),
            .playerProgressBar = view.Bind("playerProgressBar"),
            .opponentProgressBar = view.Bind("opponentProgressBar"),
            .progressMinWidth = 105,
            .progressClashWidth = 447.5f,
            .playerBarShine = view.Bind("playerProgressBar/shine"),
            .opponentBarShine = view.Bind("opponentProgressBar/shine"),
            .playerClashGlow = view.Bind("playerProgressBar/clashGlow"),
            .opponentClashGlow = view.Bind("opponentProgressBar/clashGlow"),
            .clashParticle = view.Bind("clashParticle"),
            .reel = reel,
            .opponentQuestionMark = questionMark,
            .botAvatarId = OPPONENT_AVATAR,
            .botName = "Marigold",
            .findingText = "finding",
            .opponentFoundLabel = "found",
            .startingText = "starting"};
  }

  // The sequence knows only a winner's and a loser's side; which player stands on which is decided
  // here.
  VersusResultSequenceProperties ResultProperties(bool userWon) const {
    return {.userWon = userWon,
            .redPenImage = view.Bind("redPen"),
            .bluePenImage = view.Bind("bluePen"),
            .centerGiftBox = view.Bind("centerGiftBox"),
            .winnerSideRect = view.Bind(userWon ? "userSide" : "opponentSide"),
            .loserSideRect = view.Bind(userWon ? "opponentSide" : "userSide"),
            .loserSideOverlay = view.Bind(userWon ? "opponentSide/overlay" : "userSide/overlay"),
            .headlineText = view.Bind("headlineText"),
            .resultButtonCanvasGroup = view.Bind("resultButtons"),
            .buttonRect = view.Bind("claimButton"),
            .confettiLeft = view.Bind("winConfettiLeft"),
            .confettiRight = view.Bind("winConfettiRight")};
  }

  // Steps until the clock reads `seconds` from the start of the show.
  void WaitUntil(float seconds) {
    // Half a frame of slack absorbs the rounding of the summed frame times, which could otherwise
    // cost one step too many. Times count from the start of the show, not from the last call:
    // after 0.65, a wait until 6.55 steps 5.9 s.
    while (elapsed + FRAME_SECONDS / 2 < seconds) {
      Step();
      elapsed += FRAME_SECONDS;
    }
  }

  std::vector<SoundType> Sounds() const {
    std::vector<SoundType> types;
    for (const VersusSoundEvent& sound : sounds) types.push_back(sound.soundType);
    return types;
  }

  // The cell that stands in the reel's window, or null.
  const Node* CellInWindow() const {
    const Vec2 middle = reel.GetNode().WorldCenter();
    for (const Node* cell : reel.GetNode().Find("ReelContent")->Children()) {
      // Cells are matched by place, within one unit of the reel's middle. A hidden cell may lie
      // there too, so only active ones count.
      if (cell->IsActiveSelf() && glm::distance(cell->WorldCenter(), middle) < 1) return cell;
    }
    return nullptr;
  }

  Node& screen;
  View view;
  VersusOpponentReelController& reel;
  Node& questionMark;
  // Moved by WaitUntil alone; a plain Wait passes frames without counting them here.
  float elapsed = 0;
  std::vector<VersusSoundEvent>& sounds = Record<VersusSoundEvent>();
  std::vector<VersusLightHapticEvent>& pulses = Record<VersusLightHapticEvent>();
};

TEST_F(VersusSequencesTest, TheReelStopsOnTheOpponentAtSixPointSixAndTheShowEndsAtNine) {
  bool completed = false;
  VersusJoinSequence sequence(JoinProperties());
  // The callback is set before the start, so the ending cannot come without it.
  sequence.Prepare().OnComplete([&] { completed = true; }).PlayPhaseA();

  WaitUntil(0.65f);
  EXPECT_THAT(Sounds(), ElementsAre(SoundType::VERSUS_OPPONENT_SEARCH_1)) << "after the panel has grown and dipped";
  EXPECT_NEAR(view.NodeAt("mainBg").Height(), 875, 0.01);
  // While the reel rolls, the question mark is its lead cell and hangs among the rolling cells.
  EXPECT_EQ(questionMark.Parent()->Name(), "ReelContent");

  // Brackets the stop at 6.6 s: one sound just before it, and the pens and the found opponent just
  // after.
  WaitUntil(6.55f);
  EXPECT_THAT(Sounds(), SizeIs(1));
  WaitUntil(6.8f);
  EXPECT_THAT(Sounds(), ElementsAre(SoundType::VERSUS_OPPONENT_SEARCH_1, SoundType::PVP_PENCIL_CLASH,
                                    SoundType::PVP_OPPONENT_FOUND));
  const Node* shown = CellInWindow();
  ASSERT_TRUE(shown);
  // Compares the cell seen in the window with the one the reel names as the opponent's, so a roll
  // that ends a cell off would fail.
  EXPECT_EQ(shown->SiblingIndex(), reel.OpponentIndex());
  EXPECT_EQ(shown->Get<Image>()->GetSprite(), Service<ProfileAvatarManager>().GetBotAvatar(OPPONENT_AVATAR));
  EXPECT_EQ(view.NodeAt("botNameText").Get<Text>()->GetText(), "Marigold");

  WaitUntil(8.95f);
  EXPECT_FALSE(completed);
  EXPECT_NEAR(view.NodeAt("mainBg").Height(), 620, 0.01);
  EXPECT_THAT(Sounds(), Contains(SoundType::PVP_CLASH));
  EXPECT_THAT(pulses, SizeIs(1));
  EXPECT_NEAR(view.NodeAt("playerProgressBar").Width(), 447.5f, 0.01);
  EXPECT_NEAR(view.NodeAt("opponentProgressBar").Width(), 447.5f, 0.01);
  WaitUntil(9.05f);
  EXPECT_TRUE(completed);

  // Gives the borrowed question mark back to the reel's node and hides the rolling cells.
  reel.StopAndReset();
  EXPECT_EQ(questionMark.Parent(), &reel.GetNode());
  EXPECT_FALSE(reel.GetNode().Find("ReelContent")->IsActiveSelf());
}

TEST_F(VersusSequencesTest, DroppingTheJoinShowStopsItWithoutItsEnding) {
  bool completed = false;
  auto sequence = std::make_optional<VersusJoinSequence>(JoinProperties());
  sequence->Prepare().OnComplete([&] { completed = true; }).PlayPhaseA();
  WaitUntil(2);
  // Destroying the sequence is what cancels it. The clock then runs to 12 s, well past the usual
  // end at 9 s, to show that neither the callback nor a later sound arrives.
  sequence.reset();
  reel.StopAndReset();
  WaitUntil(12);
  EXPECT_FALSE(completed);
  EXPECT_THAT(Sounds(), ElementsAre(SoundType::VERSUS_OPPONENT_SEARCH_1));
}

TEST_F(VersusSequencesTest, TheLeadCellGoesBackExactlyAsItWas) {
  Node& parent = *questionMark.Parent();
  const int index = questionMark.SiblingIndex();
  const Vec2 position = questionMark.Position();
  const Vec2 anchorMin = questionMark.AnchorMin();
  const Vec2 size = questionMark.Size();

  // Twice, because a place saved or restored wrongly the first time would add up on the second
  // play. One second stops the reel in the middle of its roll.
  for (int play = 0; play < 2; ++play) {
    reel.Play(OPPONENT_AVATAR, questionMark, nullptr, nullptr);
    Wait(1);
    reel.StopAndReset();
  }
  EXPECT_EQ(questionMark.Parent(), &parent);
  EXPECT_EQ(questionMark.SiblingIndex(), index);
  EXPECT_EQ(questionMark.Position(), position);
  EXPECT_EQ(questionMark.AnchorMin(), anchorMin);
  EXPECT_EQ(questionMark.Size(), size);
}

TEST_F(VersusSequencesTest, AReelWithoutRoomOrLeadCellStillStopsOnTheOpponent) {
  // With three cells, all of them tail, none is left to roll past, and the opponent lands on index
  // 0, where a lead cell would otherwise stand.
  reel.totalCells = 3;
  reel.tailCells = 3;
  bool stopped = false;
  reel.Play(
      OPPONENT_AVATAR, nullptr, [&] { stopped = true; }, nullptr);
  // Longer than a whole roll, which takes about six seconds.
  Wait(6.3f);
  EXPECT_TRUE(stopped);
  EXPECT_EQ(reel.OpponentIndex(), 0);
  const Node* shown = CellInWindow();
  ASSERT_TRUE(shown) << "cell 0 stays visible without a lead cell";
  EXPECT_EQ(shown->SiblingIndex(), 0);
  EXPECT_EQ(shown->Get<Image>()->GetSprite(), Service<ProfileAvatarManager>().GetBotAvatar(OPPONENT_AVATAR));
  reel.StopAndReset();
  // Without a lead cell nothing was borrowed, so the question mark has stayed where it was.
  EXPECT_EQ(questionMark.Parent(), &reel.GetNode());
}

TEST_F(VersusSequencesTest, AFlashThatIsRunningStartsAgainFromDark) {
  Image& shine = *view.NodeAt("playerProgressBar/shine").Get<Image>();
  VersusBarShineHelper::Flash(shine);
  Wait(0.15f);
  EXPECT_NEAR(shine.Alpha(), 1, 0.05);
  // Restarted near full brightness. No frame passes before the next check, so the drop to 0 has to
  // happen inside Flash itself.
  VersusBarShineHelper::Flash(shine);
  EXPECT_EQ(shine.Alpha(), 0);
  Wait(0.5f);
  EXPECT_GT(shine.Alpha(), 0.5f);
  // 1.8 s after the restart the flash is over and the shine is dark again.
  Wait(1.3f);
  EXPECT_EQ(shine.Alpha(), 0);
}

TEST_F(VersusSequencesTest, TheSeamLiesWhereTheTwoBarsMeet) {
  Node& player = view.NodeAt("playerProgressBar");
  Node& opponent = view.NodeAt("opponentProgressBar");
  // Unequal widths, so a seam taken from the middle of the track would not match.
  player.SetWidth(300);
  opponent.SetWidth(700);
  VersusSeamParticleHelper seam;
  const Vec2 point = seam.Seam(player, opponent);
  // The player's bar meets the opponent's at its right edge, taken in its own space and turned
  // into world space.
  EXPECT_NEAR(point.x, player.ToWorld({player.LocalRect().max.x, 0}).x, 0.01);
  EXPECT_NEAR(point.y, player.WorldCenter().y, 0.01);
}

TEST_F(VersusSequencesTest, EachPenStrikesAlongItsOwnOffsetAndComesBackToWhereItStood) {
  using Pens = VersusPenStrike;
  Node& red = view.NodeAt("redPen");
  Node& blue = view.NodeAt("bluePen");
  const Vec2 redRest = red.Position();
  const Vec2 blueRest = blue.Position();
  const Owner show;
  Pens pens;
  // Prepare comes before Play, while both pens are still at rest, the place they must return to.
  pens.Prepare(red, blue);
  pens.Play(show, red, blue, Ease::IN_BACK, Ease::IN_OUT_BACK);
  EXPECT_THAT(Sounds(), ElementsAre(SoundType::PVP_PENCIL_CLASH));

  WaitUntil(Pens::OUT_SECONDS);
  EXPECT_NEAR(glm::distance(red.Position(), redRest + Pens::RED_OFFSET), 0, 0.5f);
  // Blue sets out STAGGER seconds after red, so it reaches its far point that much later.
  WaitUntil(Pens::STAGGER + Pens::OUT_SECONDS);
  EXPECT_NEAR(glm::distance(blue.Position(), blueRest + Pens::BLUE_OFFSET), 0, 0.5f);
  // Blue is the last to come back. Both rests are compared exactly, so that repeated strikes
  // cannot make a pen creep.
  WaitUntil(Pens::STAGGER + Pens::OUT_SECONDS + Pens::BACK_SECONDS);
  EXPECT_EQ(red.Position(), redRest);
  EXPECT_EQ(blue.Position(), blueRest);
  EXPECT_THAT(Sounds(), SizeIs(1));
}

TEST_F(VersusSequencesTest, AWinTurnsThePensIntoThePrizeAndALossShadesThePlayer) {
  for (const bool won : {true, false}) {
    // Both rounds share one template and one set of records, so what the first leaves behind is
    // cleared by hand.
    sounds.clear();
    pulses.clear();
    // Without this the second round would find the clock at 3 already, and WaitUntil(3) would step
    // no frame.
    elapsed = 0;
    for (const char* side : {"userSide", "opponentSide"}) view.NodeAt(side).SetScale(1);
    view.NodeAt("centerGiftBox").SetActive(false);
    bool completed = false;
    // Lives for one round only, so the won show is gone before the lost one begins.
    VersusResultSequence sequence(ResultProperties(won));
    sequence.Prepare().OnComplete([&] { completed = true; }).Animate();

    WaitUntil(3);
    EXPECT_TRUE(completed) << won;
    const Node& loser = view.NodeAt(won ? "opponentSide" : "userSide");
    const Node& winner = view.NodeAt(won ? "userSide" : "opponentSide");
    // The winner's side grows by a tenth and the loser's shrinks by as much under a half-dark
    // overlay, whichever side the player is on.
    EXPECT_NEAR(winner.Scale().x, 1.1f, 0.01) << won;
    EXPECT_NEAR(loser.Scale().x, 0.9f, 0.01) << won;
    EXPECT_NEAR(loser.Find("overlay")->Get<Image>()->Alpha(), 0.5f, 0.01) << won;
    EXPECT_EQ(view.NodeAt("headlineText").Get<Text>()->Alpha(), 1);
    EXPECT_EQ(view.NodeAt("claimButton").Scale().x, 1);
    EXPECT_EQ(view.NodeAt("centerGiftBox").IsActiveSelf(), won);
    // The pulse belongs to the win; a loss gives none.
    EXPECT_THAT(pulses, SizeIs(won ? 1 : 0));
    if (won) {
      // The won show plays no victory sound of its own, whereas the lost one adds the defeat after
      // the clash.
      EXPECT_THAT(Sounds(), ElementsAre(SoundType::PVP_PENCIL_CLASH));
      EXPECT_EQ(view.NodeAt("redPen").Get<Image>()->Alpha(), 0);
      EXPECT_EQ(view.NodeAt("centerGiftBox").Scale().x, 1);
    } else {
      EXPECT_THAT(Sounds(), ElementsAre(SoundType::PVP_PENCIL_CLASH, SoundType::PVP_DEFEAT));
    }
  }
}

}  // namespace
}  // namespace loramel
