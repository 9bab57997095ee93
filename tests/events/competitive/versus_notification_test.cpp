/*
 * Drives the versus notice through game-clock ticks and reads back the title on screen. TickAt
 * places the clock relative to the match end, fires a tick or a finish event, then lets half a
 * second pass for the notice to appear. The fixture joins a match after setting the remote
 * parameters, and its destructor empties both holders while the parent node and the services still
 * exist.
 */
#include "core/modules/submodule_holder.h"
#include "engine/text/text.h"
#include "events/competitive/bots/bot_nickname_service.h"
#include "events/competitive/versus/banner/versus_notification_submodule.h"
#include "events/competitive/versus/versus_event_manager.h"
#include "payloads/competitive.h"
#include "support/live_event_fixture.h"

namespace loramel {
namespace {

constexpr std::string_view MINUTES_LEFT = "Only 5 min left in your duel!";
constexpr std::string_view TIME_UP = "Time's up! Finish the level to see who won.";
constexpr std::string_view NO_INTERNET = "No internet connection";

class VersusNotificationTest : public LiveEventFixture {
 protected:
  VersusNotificationTest() {
    SetRemote(RC::versus_event_parameters, R"({"isActive":1, "warning_minutes":5})");
    duel.JoinMatch();
    banner.isActive = true;
  }
  ~VersusNotificationTest() override {
    holder.DestroyAllSubmodules();
    laterLevel.DestroyAllSubmodules();
  }

  // One second of the game clock's tick, with this much of the match left.
  void TickAt(double secondsLeft) {
    // Absolute, so waits between ticks add no drift: 301 stands 301 s before the end, and -1 one
    // second past it.
    SetNow(duel.GetMatchEndTime() - TimeSpan::FromSeconds(secondsLeft));
    if (duel.IsMatchRunning()) {
      Fire<VersusEventTimeChangeEvent>();
    } else {
      Fire<VersusEventFinishEvent>();
    }
    Wait(0.5f);
  }
  // The title of the notice on the screen, or nothing.
  std::string Shown() const {
    for (Node* child : parent.Children()) {
      if (child->IsActiveSelf()) return View(*child).NodeAt("plate/texts/title").Get<Text>()->GetPlainText();
    }
    return "";
  }
  void SetOnline(bool online) { host.GetDevice().isOnline = online; }

  BotNicknameService& nicknames = RegisterService<BotNicknameService>();
  VersusEventManager& duel = RegisterService<VersusEventManager>();
  Node& parent = Build("anchor: stretch");
  SubmoduleHolder holder;
  VersusNotificationSubmodule& banner =
      holder.AddSubmodule<VersusNotificationSubmodule>(VersusNotificationSubmoduleProperties{.parent = parent});
  SubmoduleHolder laterLevel;
};

TEST_F(VersusNotificationTest, TheWarningComesOnceWhenTheTimeCrossesItInAnIdleLevel) {
  TickAt(301);
  EXPECT_EQ(Shown(), "");
  TickAt(300);
  EXPECT_EQ(Shown(), MINUTES_LEFT);
  // TickAt has already spent 0.5 s, so the notice is checked at 2 s, still up, and at 3 s, gone.
  Wait(1.5f);
  EXPECT_TRUE(banner.IsShown());
  Wait(1);
  EXPECT_FALSE(banner.IsShown());
  EXPECT_EQ(Shown(), "");

  // Once in a match, even when the time crosses the mark again.
  TickAt(400);
  TickAt(290);
  EXPECT_EQ(Shown(), "");
}

TEST_F(VersusNotificationTest, ACrossingThatTheLevelMissesIsLost) {
  // The first tick has nothing to compare with.
  TickAt(299);
  EXPECT_EQ(Shown(), "");

  // The tick at 299 must count as the previous time even while the banner is inactive. If 320 were
  // still remembered, the tick at 298 would cross 300 and show the warning late.
  TickAt(320);
  banner.isActive = false;
  TickAt(299);
  banner.isActive = true;
  TickAt(298);
  EXPECT_EQ(Shown(), "");
  EXPECT_FALSE(PlayerPrefsManager::GetBool(PlayerPrefKeys::VERSUS_MINUTES_REMAINING_BANNER_SHOWN));
}

TEST_F(VersusNotificationTest, TheTimeUpNoticeNeedsToHaveSeenTheMatchRunning) {
  TickAt(1);
  TickAt(0);
  EXPECT_EQ(Shown(), TIME_UP);
  // Outlasts the first notice, so an empty title after the next tick means that no second one
  // came.
  Wait(3);
  TickAt(-1);
  EXPECT_EQ(Shown(), "");

  // A level that begins after the end says nothing.
  duel.ResetBannerGuards();
  TickAt(-2);
  EXPECT_EQ(Shown(), "");
}

TEST_F(VersusNotificationTest, LosingTheConnectionIsToldOnceUntilItComesBack) {
  TickAt(900);
  SetOnline(false);
  TickAt(899);
  EXPECT_EQ(Shown(), NO_INTERNET);
  // A notice is never interrupted.
  TickAt(301);
  TickAt(300);
  EXPECT_EQ(Shown(), NO_INTERNET);
  // Once the notice has gone, the warning crossed at 300 turns out to be dropped, not queued, and
  // the lost connection is not told again.
  Wait(3);
  TickAt(200);
  EXPECT_EQ(Shown(), "");

  // One tick online is needed between the two losses; it lets the next loss be told.
  SetOnline(true);
  TickAt(199);
  SetOnline(false);
  TickAt(198);
  EXPECT_EQ(Shown(), NO_INTERNET);
}

TEST_F(VersusNotificationTest, ALevelBegunOfflineTellsSoOnlyTheFirstTimeInARun) {
  SetOnline(false);
  TickAt(900);
  EXPECT_EQ(Shown(), NO_INTERNET);
  // The later banner is a new object, so the memory of having told this must outlive the
  // submodule.
  holder.DestroyAllSubmodules();
  Wait(0.1f);

  auto& later =
      laterLevel.AddSubmodule<VersusNotificationSubmodule>(VersusNotificationSubmoduleProperties{.parent = parent});
  later.isActive = true;
  TickAt(800);
  EXPECT_FALSE(later.IsShown());
}

TEST_F(VersusNotificationTest, ANewLevelPutsAwayTheNoticeButKeepsTheTickMemory) {
  TickAt(301);
  TickAt(300);
  ASSERT_TRUE(banner.IsShown());
  holder.ResetAllSubmodules();
  EXPECT_FALSE(banner.IsShown());
  EXPECT_EQ(Shown(), "");

  banner.isActive = true;
  TickAt(1);
  TickAt(0);
  EXPECT_EQ(Shown(), TIME_UP);
}

}  // namespace
}  // namespace loramel
