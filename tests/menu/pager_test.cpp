/*
 * Plays drags and taps on the running menu, and checks that the page, the click sound and the
 * bar's marker agree. The marker's place at home is measured first, and the later places are
 * compared with it.
 */
#include <gmock/gmock.h>

#include "core/services/event_bus.h"
#include "payloads/feedback.h"
#include "scenario/scenario.h"
#include "scenario/screen_reader.h"

namespace loramel {
namespace {

float MarkerX() {
  // Without a marker the result is NAN, which fails every comparison below, so a missing marker
  // cannot pass unnoticed.
  const auto markers = FindActiveNodes("selectionMarker");
  return markers.empty() ? NAN : markers.front()->Position().x;
}

// The page, the click of its turning and the bottom bar's marker go together, finger or not.
TEST(PagerTest, OnlyALongDragTurnsThePageWithOneClickAndTheMarkerFollowsTheFinger) {
  Scenario scenario;
  scenario.Run("menu", "quiet\npref PLAYER_LEVEL 18\nstart\nawait pressable playButton\nwait 1");
  // Declared after scenario, so the subscription ends before the game that it listens to.
  Scope listening;
  int clicks = 0;
  Service<EventBus>().Subscribe<MenuSwipeSoundEvent>(listening, [&](const MenuSwipeSoundEvent&) { ++clicks; });
  const float home = MarkerX();

  scenario.Run("short drag", "hold playButton 150 0");
  const float held = MarkerX();
  EXPECT_LT(held, home);
  scenario.Run("let go", "release\nwait 1\nexpect pressable playButton");
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(MarkerX(), home);

  scenario.Run("long drag", "hold playButton 250 0");
  // The page has not turned yet, but the marker already follows the longer drag further than the
  // short one.
  EXPECT_LT(MarkerX(), held);
  scenario.Run("let go", "release\nwait 1\nexpect no pressable playButton");
  EXPECT_EQ(clicks, 1);
  EXPECT_LT(MarkerX(), home);

  scenario.Run("by the bar", "tap homeButton\nwait 1\nexpect pressable playButton");
  EXPECT_EQ(clicks, 2);
  EXPECT_FLOAT_EQ(MarkerX(), home);
}

}  // namespace
}  // namespace loramel
