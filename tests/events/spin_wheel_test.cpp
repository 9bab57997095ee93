/*
 * Covers the spin wheel from its remote value to the turning wheel on the screen. Some tests build
 * just the manager through Start, which reads prizes and spin counts from the shipped value with
 * changes. Others register it as a service, since the popup needs it together with the popup and
 * ad managers. The rotation test uses the wheel component alone and steps it frame by frame.
 */
#include "core/popups/popup_manager.h"
#include "events/spin_wheel/spin_wheel_manager.h"
#include "events/spin_wheel/spin_wheel_popup.h"
#include "payloads/events.h"
#include "payloads/feedback.h"
#include "platform/ads/mediation_manager.h"
#include "support/live_event_fixture.h"

namespace loramel {
namespace {

using namespace testing;

class SpinWheelTest : public LiveEventFixture {
 protected:
  SpinWheelTest() { Prefs::SetInt(SPINWHEEL_FORCE_ACTIVE_DAY, -1); }

  // The shipped value with some members changed.
  void Tune(std::string_view changes) {
    Json value = Json::parse(Service<RemoteConfigManager>().GetDefaultRCValue(RC::spinwheel_parameter)->StringValue());
    // In a merge patch null removes the member, which is how a test can take "freespincount" out
    // of the value.
    value.merge_patch(Json::parse(changes));
    SetRemote(RC::spinwheel_parameter, value.dump());
  }
  void Start(std::string_view changes = "{}") {
    Tune(changes);
    manager.emplace();
  }

  std::optional<SpinWheelManager> manager;
};

// The three boxes take the two listed rewards in turn, and the third gets the built-in 2 hints and
// 100 coins. The entry with an unknown letter is skipped, leaving eight prizes. The first of two
// weights for coins holds; 50 coins drop from 10 to 2, while 5 and 1 keep 10. A box with nothing
// but a hint weighs as a hint, 4, and not as a box, 3.
TEST_F(SpinWheelTest, BoxesAreFilledInTurnAndLargerAmountsWeighLess) {
  Start(R"({"slices":"c:50,c:5,h:1,b:0,b:0,b:0,c:1,c:1,p:9", "boxRewards":"c|5+h|1,h|1",
            "weights":"c:10,h:4,b:3,c:99", "divider":"c:1"})");
  const auto prize = [](Rewards rewards, float weight) { return FieldsAre(rewards, weight); };
  const ItemType coin = ItemType::COIN;
  const ItemType hint = ItemType::HINT;
  EXPECT_THAT(manager->GetParameters().prizes,
              ElementsAre(prize({{coin, 50}}, 2), prize({{coin, 5}}, 10), prize({{hint, 1}}, 4),
                          prize({{coin, 5}, {hint, 1}}, 3), prize({{hint, 1}}, 4), prize({{hint, 2}, {coin, 100}}, 3),
                          prize({{coin, 1}}, 10), prize({{coin, 1}}, 10)));
}

TEST_F(SpinWheelTest, AMalformedValueClosesTheWheelUntilAFetchMendsIt) {
  for (const char* changes : {R"({"slices":"c:1,c:2"})", R"({"weights":"c:30"})", R"({"divider":"c:1"})",
                              R"({"boxRewards":"c|x"})", R"({"spincount":-1})", R"({"freespincount":null})"}) {
    // Cleared in each pass, so that the single report belongs to the current value.
    recovered.clear();
    Start(changes);
    EXPECT_FALSE(manager->IsSpinWheelAvailable()) << changes;
    EXPECT_THAT(recovered, SizeIs(1)) << changes;
  }
  SetRemote(RC::spinwheel_parameter,
            Service<RemoteConfigManager>().GetDefaultRCValue(RC::spinwheel_parameter)->StringValue());
  // The same manager must recover from the fetched value, without being built again.
  CompleteFetch();
  EXPECT_TRUE(manager->IsSpinWheelAvailable());
}

TEST_F(SpinWheelTest, TheForcedOpeningBeginsOnTheSecondDayWhateverTheSwitchSays) {
  Prefs::SetInt(PLAYER_LEVEL, 3);
  SetRemote(RC::spinwheel_open_logic_ab_parameter_v2, "1");
  Start(R"({"isActive":0})");
  EXPECT_FALSE(manager->IsSpinWheelAvailable());
  EXPECT_THAT(host.notifications->Scheduled(), IsEmpty());
  // Fifteen hours are enough to reach the next day, on which the wheel opens although the remote
  // switch is still 0.
  SkipHours(15);
  Start(R"({"isActive":0})");
  EXPECT_TRUE(manager->IsSpinWheelAvailable());
}

TEST_F(SpinWheelTest, ANewDayRefillsAndItsLastSpinCallsOffTheEveningsReminder) {
  Start();
  manager->UseSpin(true);
  // The smaller counts wait for the next day: today keeps the 5 spins that are left, and the reset
  // then gives 1 + 1 = 2.
  Start(R"({"freespincount":1,"spincount":1})");
  EXPECT_EQ(manager->GetRemainingCount(), 5);

  SkipHours(24);
  manager->ResetSpinWheel();
  EXPECT_EQ(manager->GetRemainingCount(), 2);
  manager->UseSpin(true);
  EXPECT_TRUE(IsScheduled(30220101));
  // The argument tells a free spin from an ad spin. The day's last spin of either kind removes
  // this evening's reminder and leaves the next one.
  manager->UseSpin(false);
  EXPECT_FALSE(IsScheduled(30220101));
  EXPECT_TRUE(IsScheduled(30320101));
}

// However many spins a day brings, the dots fit on the spin button; once they would be too small to tell apart, each
// stands for a share of the spins.
TEST_F(SpinWheelTest, ADayOfManySpinsKeepsTheWheelOpenWithItsDotsOnTheButton) {
  auto& popups = RegisterService<PopupManager>();
  // The popup manager needs the scene's holders before a popup can be opened.
  popups.InitializeProperties(GlobalComponentHolder(Instantiate("Scenes/MainScene", Stage())));
  RegisterService<MediationManager>();
  auto& wheel = RegisterService<SpinWheelManager>();
  constexpr int MOST = std::numeric_limits<int>::max();
  // The largest int plus 5 would overflow, so the total is expected to stop at the maximum while
  // the two stored counts keep their own values.
  const std::tuple<int, int, int> days[] = {{25, 25, 50}, {MOST, 5, MOST}, {25, 0, 25}};
  for (const auto& [free, ad, total] : days) {
    Tune(fmt::format(R"({{"freespincount":{},"spincount":{}}})", free, ad));
    CompleteFetch();
    // New counts take effect with a new day, so each case moves on by one before the reset.
    SkipHours(24);
    wheel.ResetSpinWheel();
    ASSERT_TRUE(wheel.IsSpinWheelAvailable()) << free;
    EXPECT_EQ(Prefs::GetInt(FREE_SPIN_COUNT), free);
    EXPECT_EQ(Prefs::GetInt(AD_SPIN_COUNT), ad);
    EXPECT_EQ(wheel.GetRemainingCount(), total);
    wheel.UseSpin(true);
    EXPECT_EQ(Prefs::GetInt(FREE_SPIN_COUNT), free - 1);

    OpenPopup<SpinWheelPopup>();
    Wait(1);
    const Node& row = *Stage().Find("indicators");
    const Rect room = row.WorldBounds();
    EXPECT_THAT(row.Children(), Not(IsEmpty())) << free;
    for (const Node* dot : row.Children()) {
      const Rect bounds = dot->WorldBounds();
      // A rectangle lies inside another when both its opposite corners do, so testing min and max
      // is enough.
      EXPECT_TRUE(room.Contains(bounds.min) && room.Contains(bounds.max)) << free;
    }
    popups.ClosePopup<SpinWheelPopup>();
    Wait(1);
  }
}

TEST_F(SpinWheelTest, EverySpinRunsClockwiseClicksOnceForEachPegAndWinsTheSliceUnderThePin) {
  auto& wheel = Instantiate<SpinWheel>("SpinWheel/Wheel", Stage());
  // Eight equal prizes make slices of 45 degrees, the step used for the pegs below.
  wheel.Initialize(std::vector(8, SpinWheelPrize{{{ItemType::COIN, 5}}, 1}));
  const Node& face = *wheel.GetNode().Find("sliceHolder");
  auto& clicks = Record<SpinWheelPinClickEvent>();
  auto& finished = Record<SpinWheelRotateFinishedEvent>();

  for (int spin = 0; spin < 60; ++spin) {
    clicks.clear();
    finished.clear();
    const float start = face.Rotation();
    float furthest = start;
    wheel.Rotate(true);
    while (finished.empty()) {
      // Only the pin pushes it back.
      ASSERT_LE(face.Rotation(), furthest + 10);
      furthest = std::min(furthest, face.Rotation());
      // Normal and long frames alternate between spins, because a step of 0.1 seconds may carry
      // the wheel past a peg that must still click.
      Step(spin % 2 == 0 ? FRAME_SECONDS : 0.1f);
    }
    // The last step ends with the angle wrapped.
    furthest += std::min(0.0f, std::remainder(face.Rotation() - furthest, 360.0f));

    int pegs = 0;
    // Clockwise means a falling angle, and a peg lets go at each 11.5 + 45k degrees. The count
    // takes those not above the start and above the furthest angle. From 0 to -720 they run from
    // -33.5 to -708.5, which is 16 clicks. Starting at 371.5 covers a start angle of up to 360.
    for (float release = 360 + 11.5f; release > furthest; release -= 45) pegs += release <= start;
    EXPECT_GE(pegs, 15);
    EXPECT_EQ(std::ssize(clicks), pegs);
    // Half a slice is 22.5 degrees, so the winner's middle must be closer to the pin than that.
    EXPECT_LT(std::abs(std::remainder(finished[0].slice->GetNode().WorldRotation(), 360)), 22.5);
  }
}

TEST_F(SpinWheelTest, AVideoThatEndsAfterThePopupHasClosedTakesNoSpin) {
  auto& popups = RegisterService<PopupManager>();
  popups.InitializeProperties(GlobalComponentHolder(Instantiate("Scenes/MainScene", Stage())));
  RegisterService<MediationManager>();
  const auto& wheel = RegisterService<SpinWheelManager>();
  // With no free spins left, the spin button starts a video instead of the wheel.
  Prefs::SetInt(FREE_SPIN_COUNT, 0);
  OpenPopup<SpinWheelPopup>();
  Wait(1);
  Tap(Stage().Find("spinButton")->WorldCenter());
  Wait(5);

  // The popup closes while the video is still running, so its end finds no wheel to turn. The last
  // wait gives a late callback time to act, and the 5 ad spins must still be there.
  popups.ClosePopup<SpinWheelPopup>();
  TapOnCard("collectButton");
  Wait(8);
  EXPECT_EQ(wheel.GetRemainingCount(), 5);
  EXPECT_THAT(grants, IsEmpty());
}

}  // namespace

}  // namespace loramel
