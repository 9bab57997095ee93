/*
 * Checks the arithmetic of a page drag without a scene: its direction, the page it turns to and
 * the holder's place. Each drag starts at the origin.
 */
#include "menu/pager/page_drag.h"

#include <gtest/gtest.h>

namespace loramel {
namespace {

PageDrag Dragged(std::initializer_list<Vec2> path, float holderX = 0) {
  PageDrag drag(Vec2(0), holderX);
  for (const Vec2 point : path) drag.MoveTo(point);
  return drag;
}

TEST(PageDragTest, TheFirstClearDirectionHolds) {
  EXPECT_FALSE(Dragged({{20, 100}}).IsHorizontal());
  EXPECT_FALSE(Dragged({{10, -101}, {600, -101}}).IsHorizontal());
  EXPECT_TRUE(Dragged({{-21, 0}, {-21, 600}}).IsHorizontal());
}

// Where the finger ends decides: 500 and then back to 50 turns nothing.
TEST(PageDragTest, OnlyALongDragTurnsThePageAndNeverMoreThanOne) {
  EXPECT_EQ(Dragged({{150, 0}}).PageStep(), 0);
  EXPECT_EQ(Dragged({{250, 0}}).PageStep(), -1);
  EXPECT_EQ(Dragged({{-3000, 0}}).PageStep(), 1);
  EXPECT_EQ(Dragged({{500, 0}, {50, 0}}).PageStep(), 0);
}

// With the holder at its limit of 2640, a drag of 500 outwards moves it by 100, a fifth, while
// inwards it moves by the full 500.
TEST(PageDragTest, TheOuterPagesResistOnlyOutwards) {
  EXPECT_FLOAT_EQ(Dragged({{500, 0}}, 2640).HolderX(2640), 2740);
  EXPECT_FLOAT_EQ(Dragged({{-500, 0}}, 2640).HolderX(2640), 2140);
}

}  // namespace
}  // namespace loramel
