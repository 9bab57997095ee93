/*
 * Opens a tutorial balloon on a button and checks taps, placement and the room made for it among
 * other nodes. The panel lifts the button above its overlay, takes a tap on it once, and puts
 * everything back on closing. Time passes through waits, so positions are read after the opening
 * animation has finished. Heights follow from the button at y -1000 and the balloon's distance of
 * 270.
 */
#include "popups/tutorial/tutorial_panel.h"

#include "support/popup_fixture.h"

namespace loramel {
namespace {

class TutorialPanelTest : public PopupFixture {
 protected:
  void Open(TutorialPanelProperties properties) {
    OpenPopup<TutorialPanel>(std::move(properties), [this] { ++closed; });
  }
  TutorialPanelProperties OnButton(BalloonPlacement placement = BalloonPlacement::UP) {
    return ButtonTutorial(button, "hintTutorialText", placement, 270);
  }
  Vec2 PlaceOf(std::string_view path) { return View(Stage()).NodeAt(path).WorldCenter(); }

  Node& node = Build("{use: Shared/RoundButton, pos: [640, -1000], sorting: UnderUI}");
  // Must stay below `node`, since members are initialised in the order they are declared.
  DevadButton& button = *node.Get<DevadButton>();
  int closed = 0;
};

TEST_F(TutorialPanelTest, TheTargetIsPressedOnceAndLeftAsItWasFound) {
  // Counted before the panel opens, to show later that it left no child behind on the button.
  const size_t parts = button.holderRectTransform->Children().size();
  int presses = 0;
  auto properties = OnButton();
  properties.targetButtonClickAction = [&] { ++presses; };
  Open(properties);
  Wait(1);
  Tap(node.WorldCenter());
  Tap(node.WorldCenter());
  // The second tap lands while the panel is still closing, so neither the press nor the closing
  // may be counted twice.
  EXPECT_EQ(closed, 0);
  Wait(2);
  Tap(node.WorldCenter());

  EXPECT_EQ(presses, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(button.holderRectTransform->Get<SortingOverride>(), nullptr);
  EXPECT_FALSE(button.holderRectTransform->CatchesPointer());
  EXPECT_EQ(button.holderRectTransform->Children().size(), parts);
}

TEST_F(TutorialPanelTest, TheOverlayWaitsBeforeItTakesATap) {
  auto properties = OnButton();
  properties.delayFadePanelClickEnable = 2;
  Open(properties);
  Wait(2);
  // Two seconds after opening the tap is still ignored; one second later it closes the panel.
  Tap(Vec2(0));
  Wait(1);
  EXPECT_EQ(closed, 0);
  Tap(Vec2(0));
  Wait(1);
  EXPECT_EQ(closed, 1);
}

TEST_F(TutorialPanelTest, TheBalloonStaysOnTheScreenAndWithItsTarget) {
  Open(OnButton(BalloonPlacement::DOWN));
  Wait(1);
  // Below the button the balloon would stand at -1270, so it goes above instead, at -1000 + 270 =
  // -730. It is held at x 0, and its arrow reaches 505 on the way to the button's 640.
  EXPECT_EQ(PlaceOf("balloon"), Vec2(0, -730));
  EXPECT_NEAR(PlaceOf("bottomArrow").x, 505, 2);

  node.SetPosition({-100, 500});
  Wait(0.1f);
  // After the move there is room below: 500 - 270 = 230. The panel follows its target while open,
  // and the arrow can now point straight at x -100.
  EXPECT_EQ(PlaceOf("balloon"), Vec2(0, 230));
  EXPECT_EQ(PlaceOf("topArrow").x, -100);
}

TEST_F(TutorialPanelTest, WhatTheBalloonWouldCoverRisesAsFarAsItMayShrinksForTheRestAndSettlesBack) {
  // `roomAbove` is how far the board's top may rise, and `risen` is where its bounds should end
  // up.
  struct Case {
    const char* name;
    float boardY;
    float roomAbove;
    Rect risen;
  };
  // The balloon stands 270 above the button, 250 high, and may bob 10 higher: with its gap, the board's bottom stays
  // above -571. A board too close to the theme keeps its risen top and shrinks towards it.
  const Case cases[] = {
      {"clears the balloon", -100, 200, {{-450, -571}, {450, 629}}},
      {"short of room", -100, 50, {{-420.3f, -571}, {420.3f, 550}}},
      {"out of the balloon's way", 200, 200, {{-450, -400}, {450, 800}}},
  };
  // The balloon's highest top is -730 + 125 + 10 = -595. In the second case the board's top may go
  // from 500 to 550, which leaves 1121 of its 1200 height above -571. The scale of about 0.934
  // narrows its half width from 450 to about 420.3.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node& board = Build(fmt::format("{{size: [900, 1200], pos: [0, {}]}}", c.boardY));
    Node& theme = Build("{size: [900, 150], pos: [0, 800]}");
    auto properties = OnButton();
    properties.makeRoomIn = board;
    properties.keepClear = board;
    properties.roomAbove = c.roomAbove;
    properties.tapToContinueAbove = theme;
    Open(properties);
    Wait(1);
    const Rect risen = board.WorldBounds();
    EXPECT_NEAR(risen.min.x, c.risen.min.x, 0.5f);
    EXPECT_NEAR(risen.min.y, c.risen.min.y, 0.5f);
    EXPECT_NEAR(risen.max.y, c.risen.max.y, 0.5f);
    // The line's place comes from the theme, so it is the same however far the board moves.
    EXPECT_FLOAT_EQ(PlaceOf("tapToContinueText").y, 930);

    Tap(node.WorldCenter());
    Wait(1);
    EXPECT_FLOAT_EQ(board.Position().y, c.boardY);
    EXPECT_FLOAT_EQ(board.Scale().y, 1);
    // The next case builds its own board and theme in the same place, so these must go first.
    board.Destroy();
    theme.Destroy();
  }
}

// Where no room is left above the theme, the line stands between the balloon and the letters, which make room for it.
TEST_F(TutorialPanelTest, TheTapToContinueLineCanStandOverTheBalloon) {
  Node& board = Build("{size: [900, 1200], pos: [0, -100]}");
  auto properties = OnButton();
  properties.makeRoomIn = board;
  properties.keepClear = board;
  properties.roomAbove = 50;
  properties.tapToContinueOverBalloon = true;
  Open(properties);
  Wait(1);
  const Rect line = View(Stage()).NodeAt("tapToContinueText").WorldBounds();
  // -595 is the balloon's top at its highest bob, so the line clears it at any moment.
  EXPECT_GT(line.min.y, -595);
  EXPECT_LT(line.max.y, board.WorldBounds().min.y);
  // The top still stops at 500 + 50, so the rest of the room for the line comes from shrinking the
  // board.
  EXPECT_NEAR(board.WorldBounds().max.y, 550, 0.5f);
}

}  // namespace
}  // namespace loramel
