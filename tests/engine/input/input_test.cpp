/*
 * Feeds pointer and wheel input to the engine and watches a button that is the content of a
 * scrolling list. The two compete for the same gestures: a tap clicks, while a drag along the list
 * scrolls it instead.
 */
#include "engine/input/input.h"

#include "engine/input/button.h"
#include "engine/input/scroll_view.h"
#include "engine/scene/canvas_group.h"
#include "support/engine_fixture.h"

namespace loramel {
namespace {

class InputTest : public EngineFixture {
 protected:
  InputTest() {
    list.Find("content")->Get<Button>()->onClick.Subscribe(*this, [this] { ++clicks; });
  }

  Node& list = Build(R"(
size: [400, 400]
group: {}
scroll: {}
children: [{name: content, anchor: stretch-top, pivot: top, size: [0, 1000], tapArea: {}}])");
  // Declared after list, which it is initialised from.
  ScrollView& scroll = *list.Get<ScrollView>();
  int clicks = 0;
};

TEST_F(InputTest, AQuickGestureIsSpreadOverFrames) {
  // Both arrive before a frame has run, yet each phase gets a frame of its own.
  engine.input.Press({0, 0});
  engine.input.Release({90, 0});
  for (const auto phase : {PointerPhase::BEGAN, PointerPhase::MOVED, PointerPhase::ENDED, PointerPhase::NONE}) {
    Step();
    EXPECT_EQ(Input::GetPointer().phase, phase);
  }
}

TEST_F(InputTest, OnlyAReleaseOverAUsableButtonClicks) {
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
  // Four ways not to click: a release beside the button, a drag that scrolls, a cancelled press
  // and a group that is not interactable.
  Drag({0, 0}, {600, 0});
  Drag({0, 0}, {0, 60});
  engine.input.Press({0, 0});
  engine.input.Cancel();
  Wait(0.1f);
  list.Get<CanvasGroup>()->SetInteractable(false);
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, AListCoastsSpringsBackAndComesToRest) {
  int drags = 0;
  scroll.onEndDrag.Subscribe(*this, [&] { ++drags; });
  // Mostly sideways, so the vertical list does not take it as a drag.
  Drag({0, 0}, {100, 20});
  EXPECT_EQ(drags, 0);
  Drag({0, -150}, {0, 150});
  EXPECT_EQ(drags, 1);
  Wait(3);
  // Content of 1000 in a view of 400 leaves 600 to scroll, and at that end the normalized position
  // is 0.
  EXPECT_EQ(scroll.Offset(), 600);
  EXPECT_EQ(scroll.NormalizedPosition(), 0);

  engine.input.Wheel(1);
  Wait(3);
  EXPECT_NEAR(scroll.Offset(), 340, 5);
  // A list at rest must not ask for another frame.
  engine.scene.ClearDirty();
  Step();
  EXPECT_FALSE(engine.scene.IsDirty());
}

}  // namespace
}  // namespace loramel
