/*
 * Drives small widgets on the main scene of the reward fixture: each test creates or triggers one,
 * steps the frames and compares what is shown. Many checks come in pairs just before and just
 * after a moment, so changing a widget's duration means moving the waits here. Where a callback is
 * involved, the tests count its calls to prove that it runs neither twice nor too late.
 */
#include "engine/scene/sorting_override.h"
#include "payloads/system_popups.h"
#include "popups/system/loading_panel.h"
#include "support/reward_fixture.h"
#include "widgets/bars/split_progress_bar_controller.h"
#include "widgets/buttons/devad_toggle_button.h"
#include "widgets/effects/badge_shine_controller.h"
#include "widgets/effects/bar_gleam.h"
#include "widgets/messages/ribbon_script.h"
#include "widgets/rewards/progress_reward_item.h"
#include "widgets/tap_to_skip/level_end_tap_to_skip_service.h"

namespace loramel {
namespace {

using WidgetsTest = RewardFixture;

// The letters record which callbacks ran and in what order, so one string checks both.
TEST_F(WidgetsTest, OneTapSkipsAllThatIsArmedAndTheInvitationShowsOnceACycle) {
  auto& skip = RegisterService<LevelEndTapToSkipService>();
  std::string skipped;
  Scope gone;
  skip.Arm(*this, [&] { skipped += "a"; });
  skip.Arm(gone, [&] { skipped += "x"; });
  // A callback armed while a tap is being handled waits for the next one: "c" is missing after the
  // first tap and comes with the second. The third finds nothing armed.
  skip.Arm(*this, [&] {
    skipped += "b";
    skip.Arm(*this, [&] { skipped += "c"; });
  });
  // Cancelling an owner takes its callback out, so "x" never appears.
  gone.CancelAll();
  EXPECT_TRUE(skip.IsTextVisible());

  Tap(Vec2(0));
  EXPECT_EQ(skipped, "ab");
  // "c" is armed by now, but the invitation has had its one showing in this cycle.
  EXPECT_FALSE(skip.IsTextVisible());
  Tap(Vec2(0));
  Tap(Vec2(0));
  EXPECT_EQ(skipped, "abc");

  skip.BeginCycle();
  skip.Arm(*this, [] {});
  EXPECT_TRUE(skip.IsTextVisible());
}

TEST_F(WidgetsTest, ADismissedInvitationStaysAwayForTheCycleButTheTapStillSkips) {
  auto& skip = RegisterService<LevelEndTapToSkipService>();
  int skipped = 0;
  skip.Arm(*this, [&] { ++skipped; });
  skip.DismissText(/*instant=*/true);
  skip.Arm(*this, [&] { ++skipped; });
  EXPECT_FALSE(skip.IsTextVisible());
  Tap(Vec2(0));
  // Both callbacks run, the one armed before the dismissal and the one armed after it.
  EXPECT_EQ(skipped, 2);

  skip.BeginCycle();
  skip.Arm(*this, [] {});
  EXPECT_TRUE(skip.IsTextVisible());
}

TEST_F(WidgetsTest, AToastFitsItsTextGoesByItselfAndSurvivesAReload) {
  Fire(RewardedVideoFailEvent{"noRewardedAvailableText"});
  EXPECT_EQ(TextAt("ToastMessage/label"), "No video is available right now.");
  EXPECT_EQ(At("ToastMessage").Size(), Vec2(850, 180));
  // The reload clears the stage while the first toast is still up; the next toast has to appear
  // all the same.
  LoadMainScene();

  ShowToast("A message that is far too long for a single line of the card, or even for two of them.");
  // The short text above got a height of 180, so the card must have grown with its text.
  EXPECT_GT(At("ToastMessage").Height(), 250);
  // A toast is still there after 1.5 seconds and gone after 1.7.
  Wait(1.5f);
  EXPECT_TRUE(IsShown("ToastMessage"));
  Wait(0.2f);
  EXPECT_FALSE(IsShown("ToastMessage"));
}

// A notice of twenty words that the player did not expect: a toast's time was too short to read it.
TEST_F(WidgetsTest, ANoticeStaysToBeReadAndAboveEveryCard) {
  const std::string notice =
      "The disk is full, so your progress can't be saved. Free some space, and the game will "
      "save again.";
  ShowNotice(notice);
  EXPECT_EQ(At("ToastMessage").Get<SortingOverride>()->GetSorting(), (Sorting{SortingLayer::SYSTEM, 1000}));
  // The display time depends on the text, so the wait is computed from the same function. The
  // extra 0.35 seconds put the check just past the reading time, with the notice still up.
  Wait(0.35f + ToastMessage::ReadingSeconds(notice));
  EXPECT_TRUE(IsShown("ToastMessage"));
  EXPECT_GT(ToastMessage::ReadingSeconds(notice), 6);
  Wait(0.6f);
  EXPECT_FALSE(IsShown("ToastMessage"));

  ShowToast("Not enough coins.");
  // An ordinary toast after a notice is back at order 0, so the raised order doesn't stick.
  EXPECT_EQ(At("ToastMessage").Get<SortingOverride>()->GetSorting(), (Sorting{SortingLayer::SYSTEM, 0}));
}

TEST_F(WidgetsTest, ASkippedRibbonCompletesEarlyAndOnce) {
  int completions = 0;
  auto& ribbon = Instantiate<RibbonScript>("Widgets/Ribbon", Stage(), false);
  ribbon.ShowRibbon({"Well done", [&] { ++completions; }, 1});
  Wait(0.1f);
  ribbon.SkipToEnd();
  Wait(0.3f);
  EXPECT_EQ(completions, 1);
  // Neither a second skip nor hiding may complete it again, and the long wait would catch a late
  // call.
  ribbon.SkipToEnd();
  ribbon.HideRibbon();
  Wait(2);
  EXPECT_EQ(completions, 1);
}

TEST_F(WidgetsTest, ASplitBarGivesEachSegmentTheSameWidth) {
  auto& bar = Instantiate<SplitProgressBarController>("Shared/ProgressBar", Stage());
  // With three segments each fills a third, or two sixths. Progress 45 lies halfway between 30 and
  // 60: four sixths for the full segments and one for the half. Progress below zero gives 0, and
  // 99 stops at a full bar. In {10, 10, 60} the second segment has no length, and progress 10
  // fills only the first. No segments at all leave the bar empty.
  const struct {
    std::vector<int> ends;
    int progress;
    float sixths;
  } cases[] = {{{10, 30, 60}, -1, 0},
               {{10, 30, 60}, 5, 1},
               {{10, 30, 60}, 10, 2},
               {{10, 30, 60}, 45, 5},
               {{10, 30, 60}, 99, 6},
               {{10, 10, 60}, 10, 2},
               {{}, 5, 0}};
  for (const auto& [ends, progress, sixths] : cases) {
    bar.SetSegments(ends);
    bar.SetProgress(progress);
    EXPECT_FLOAT_EQ(At("fill").Get<Image>()->Fill(), sixths / 6) << progress;
  }
}

TEST_F(WidgetsTest, ASwitchAsksOnceAGestureAndMovesOnlyWhenTold) {
  auto& toggle = Instantiate<DevadToggleButton>("Shared/Toggle", Stage());
  int clicks = 0;
  toggle.Initialize(true, [&] { ++clicks; });
  Tap(Vec2(0));
  Drag(Vec2(0), Vec2(-400, 0));
  // One click for the tap and one for the drag.
  EXPECT_EQ(clicks, 2);

  engine.input.Press(Vec2(0));
  for (int x = 0; x < 300; ++x) {
    engine.input.MoveTo(Vec2(x * 2, 0));
    Step();
  }
  // The third click comes while the finger is still down, and 300 frames of movement add no more.
  // Neither the release nor the cancelled press below adds one.
  EXPECT_EQ(clicks, 3);
  engine.input.Release(Vec2(600, 0));
  Wait(0.1f);

  engine.input.Press(Vec2(0));
  engine.input.Cancel();
  Wait(0.1f);
  EXPECT_EQ(clicks, 3);

  // Three clicks have left the icon on its starting side; only ToggleWithAnimation moves it.
  EXPECT_EQ(At("Toggle/icon").Position().x, 100);
  toggle.ToggleWithAnimation(false);
  Wait(0.3f);
  EXPECT_EQ(At("Toggle/icon").Position().x, -100);
}

// Both brighten with the streak's run. The home page's bar then dims its glow for another second; the calendar's goes
// out the moment that the streak is past.
TEST_F(WidgetsTest, ABarGleamEitherDimsOrGoesOutOnceItsStreakHasRun) {
  struct Case {
    GleamEnd end;
    bool lit;
  };
  for (const auto& [end, lit] : {Case{GleamEnd::DIM, true}, Case{GleamEnd::OUT, false}}) {
    Node& bar = Build("image: ui/badge_red");
    Image& fill = *bar.Get<Image>();
    BarGleam(fill, 0.5f, end);
    // The checks fall at 0.5, 1.05 and 2.05 seconds: with the streak halfway, just after it has
    // passed, and after the dimming. Only the middle one tells the two endings apart.
    Wait(0.5f);
    EXPECT_NEAR(fill.GetMaterial().shinePosition, 0.5f, 0.02f);
    EXPECT_GT(fill.GetMaterial().glow, 0.3f);
    EXPECT_LT(fill.GetMaterial().glow, 0.45f);
    Wait(0.55f);
    EXPECT_EQ(fill.GetMaterial().glow > 0.4f, lit);
    EXPECT_EQ(fill.GetMaterial().shine > 0, lit);
    Wait(1);
    EXPECT_EQ(fill.GetMaterial().glow, 0);
    EXPECT_EQ(fill.GetMaterial().shine, 0);
    bar.Destroy();
  }
}

TEST_F(WidgetsTest, ABadgeShinesOnlyWhileShownAndIsStillInBetween) {
  Node& badge = Build("image: ui/badge_red");
  badge.Add<DailyBadgeShineController>();
  const auto isShining = [&] { return badge.Get<Image>()->GetMaterial().shinePosition > 0; };
  // With a player at the screen, who keeps the game from resting.
  const auto watch = [&](float seconds) {
    for (int frame = RoundToInt(seconds / FRAME_SECONDS); frame > 0; --frame) {
      engine.time.Touched();
      Step();
    }
  };
  watch(5.7f);
  EXPECT_TRUE(isShining());

  // Hiding and showing starts the wait over, so the times below count from here: still at 5.3
  // seconds, shining at 5.7 and finished at 6.7.
  badge.SetActive(false);
  badge.SetActive(true);
  // Cleared after the toggling, so that the check below speaks only of the wait. A badge that
  // touched the scene in every frame would fail it.
  engine.scene.ClearDirty();
  watch(5.3f);
  EXPECT_FALSE(engine.scene.IsDirty());
  watch(0.4f);
  EXPECT_TRUE(isShining());
  watch(1);
  EXPECT_FALSE(isShining());

  // Left alone, the screen rests before the first shine is due; that one still comes, and the next waits for a touch.
  badge.SetActive(false);
  badge.SetActive(true);
  const auto shinesWithin = [&](float seconds, bool touching) {
    bool shone = false;
    for (int frame = RoundToInt(seconds / FRAME_SECONDS); frame > 0; --frame) {
      if (touching) engine.time.Touched();
      Step();
      // Remembered across frames, because a shine is over within a second and a check at the end
      // could miss it.
      shone = shone || isShining();
    }
    return shone;
  };
  EXPECT_TRUE(shinesWithin(6.2f, false));
  // Twelve seconds would hold another shine if the waiting went on without touches.
  EXPECT_FALSE(shinesWithin(12, false));
  EXPECT_TRUE(shinesWithin(6, true));
}

TEST_F(WidgetsTest, AGiftTellsWhatItHoldsUntilTheNextTouchUnlessItIsClaimed) {
  const RewardInfo gift{{{ItemType::DAILY_FLOWER, 1}, {ItemType::HINT_DISCOUNT, 30}}};
  auto& item = Instantiate<ProgressRewardItem>("Widgets/ProgressRewardItem", Stage());
  item.Initialize(5, 10, gift, RewardBallonVerticalLocation::UP, false);
  const auto isOpenAfterTap = [&] {
    Tap("giftBoxButton");
    Wait(0.5f);
    return IsShown("rewardBalloon");
  };
  EXPECT_TRUE(isOpenAfterTap());
  // The gift holds two rewards, but the balloon lists only the discount, whose amount reads as
  // minutes.
  EXPECT_EQ(At("items").Children().size(), 1);
  EXPECT_EQ(TextAt("items/amount"), "30 min");
  // The same tap on the box closes an open balloon and doesn't open it again at once, so the taps
  // alternate.
  EXPECT_FALSE(isOpenAfterTap());
  EXPECT_TRUE(isOpenAfterTap());
  EXPECT_FALSE(isOpenAfterTap());

  // The claimed progress has reached this item's own 5, so it shows the tick and no longer opens.
  Prefs::SetInt(DAILY_LAST_REWARD_CLAIMED_PROGRESS, 5);
  item.Initialize(5, 10, gift, RewardBallonVerticalLocation::UP, false);
  EXPECT_TRUE(IsShown("tick"));
  EXPECT_FALSE(isOpenAfterTap());
}

TEST_F(WidgetsTest, TheLoadingPanelAnswersRequestsAndCoversAReload) {
  LoadingPanel::ListenForRequests();
  // A close request with no panel open must do no harm. Of the two open requests that follow, one
  // close has to undo both.
  Fire<CloseLoadingPanelEvent>();
  Fire<OpenLoadingPanelEvent>();
  Fire<OpenLoadingPanelEvent>();
  Fire<CloseLoadingPanelEvent>();
  Wait(0.1f);
  EXPECT_FALSE(popups.IsAnyPopupOpened());

  Fire<OpenLoadingPanelEvent>();
  // Emptying the popup list, as a reload does, must leave the loading panel on the screen.
  popups.ClearPopupList();
  EXPECT_TRUE(IsShown("loadingCircle"));
}

}  // namespace
}  // namespace loramel
