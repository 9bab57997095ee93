/*
 * Puts the menu button of the duel on the stage with the real event manager behind it and reads
 * its label and icon as time passes. Only the popup is replaced, by a recorder that notes how it
 * was opened and keeps the callback for closing it. Events refresh the label and the offline mark,
 * while showing and hiding goes through UpdateButtonState.
 */
#include "events/competitive/bots/bot_nickname_service.h"
#include "events/competitive/versus/button/versus_event_button_script.h"
#include "events/competitive/versus/versus_event_manager.h"
#include "payloads/competitive.h"
#include "support/live_event_fixture.h"

namespace loramel {
namespace {

using namespace testing;

// Stands in for the duel's popups.
struct RecordingOpener : VersusPopupOpener {
  void OpenProgressPopup(bool autoPlay, Action onClose) override {
    openings.push_back(autoPlay);
    // The callback is kept, not called, so a test decides when the popup closes.
    close = std::move(onClose);
  }
  std::vector<bool> openings;
  Action close;
};

class VersusEventButtonTest : public LiveEventFixture {
 protected:
  VersusEventButtonTest() { button.Initialize(); }

  std::string Timer() const { return View(button.GetNode()).NodeAt("plate/label").Get<Text>()->GetPlainText(); }
  bool IsOfflineMarked() const { return View(button.GetNode()).NodeAt("noInternetIcon").IsActiveSelf(); }
  void Click() {
    // Beginning a popup locks the menu and returns the action that unlocks it. A count back at 0
    // shows that the action was passed on and run.
    button.OnClicked({.BeginPopup =
                          [this] {
                            ++lockedMenus;
                            return Action([this] { --lockedMenus; });
                          },
                      .Play = {}});
  }

  // Members are built in the order they are declared, so the services are registered before the
  // button is made, and the constructor initializes it last.
  BotNicknameService& nicknames = RegisterService<BotNicknameService>();
  VersusEventManager& duel = RegisterService<VersusEventManager>();
  // The locator owns the recorder. The reference is for reading what it noted.
  RecordingOpener& opener = static_cast<RecordingOpener&>(
      ServiceLocator::Get().Register<VersusPopupOpener>(std::make_unique<RecordingOpener>()));
  VersusEventButtonScript& button = Instantiate<VersusEventButtonScript>("Versus/MenuButton", Stage());
  int lockedMenus = 0;
};

TEST_F(VersusEventButtonTest, ItCountsTheMatchDownAndSaysWhenItIsOver) {
  EXPECT_FALSE(button.GetNode().IsActiveSelf());
  duel.JoinMatch();
  button.UpdateButtonState();
  EXPECT_TRUE(button.GetNode().IsActiveSelf());
  EXPECT_EQ(Timer(), "30m");
  EXPECT_FALSE(IsOfflineMarked());

  // 30 minutes less 61 seconds leave 28 minutes and 59 seconds.
  SetNow(DateTimeExtensions::Now().AddSeconds(61));
  host.GetDevice().isOnline = false;
  Fire<VersusEventTimeChangeEvent>();
  EXPECT_EQ(Timer(), "28m 59s");
  EXPECT_TRUE(IsOfflineMarked());

  SetNow(DateTimeExtensions::Now().AddMinutes(30));
  Fire<VersusEventFinishEvent>();
  EXPECT_EQ(Timer(), "Finished");

  duel.EndAndClearMatch();
  button.UpdateButtonState();
  // After the match is cleared the button does not vanish at once but is gone 0.4 seconds later.
  EXPECT_TRUE(button.GetNode().IsActiveSelf());
  Wait(0.4f);
  EXPECT_FALSE(button.GetNode().IsActiveSelf());
}

TEST_F(VersusEventButtonTest, ItOpensTheStandingsWhenPressedAndAfterALevel) {
  Click();
  EXPECT_THAT(opener.openings, IsEmpty());

  duel.JoinMatch();
  button.UpdateButtonState();
  EXPECT_TRUE(button.HasGain());
  Click();
  // A press opens the popup without playing by itself, and the end of a level opens it with that
  // switched on.
  EXPECT_THAT(opener.openings, ElementsAre(false));
  EXPECT_EQ(lockedMenus, 1);
  opener.close();
  EXPECT_EQ(lockedMenus, 0);

  button.OnLevelEndGainsShown();
  EXPECT_THAT(opener.openings, ElementsAre(false, true));
  // The opening after a level passes no callback for closing, and so holds no menu lock.
  EXPECT_FALSE(opener.close);

  // Once the time is over the result takes its place.
  SetNow(DateTimeExtensions::Now().AddMinutes(31));
  EXPECT_FALSE(button.HasGain());
  button.OnLevelEndGainsShown();
  EXPECT_THAT(opener.openings, SizeIs(2));
}

}  // namespace
}  // namespace loramel
