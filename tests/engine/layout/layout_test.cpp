/*
 * Builds small trees from YAML, lets the layout run and compares sizes and world positions with
 * sums worked out by hand. Changes normally take effect in the next Step; RebuildLayout applies
 * them at once. World positions here are those of node centres, measured from the middle of the
 * window with y upwards.
 */
#include "support/engine_fixture.h"

namespace loramel {
namespace {

using LayoutTest = EngineFixture;

TEST_F(LayoutTest, AFittedColumnClosesUpWhenAChildHides) {
  Node& column = Build(R"(
column: {spacing: 10, padding: 20}
fit: height
children: [{name: "row{i}", repeat: 3}])");
  Step();
  // Three rows of 100, two gaps of 10 and 20 of padding at both ends. The last row's centre is 20
  // + 50 above the bottom edge at -180.
  EXPECT_EQ(column.Height(), 360);
  EXPECT_THAT(column.Find("row2")->WorldPosition(), IsNear(0, -110));

  column.Find("row0")->SetActive(false);
  Step();
  // A hidden row takes its gap with it: 200 + 10 + 40. The bottom edge is now at -125.
  EXPECT_EQ(column.Height(), 250);
  EXPECT_THAT(column.Find("row2")->WorldPosition(), IsNear(0, -55));
}

TEST_F(LayoutTest, AControllingRowSharesSpareRoomAndShrinksTowardsMinimums) {
  Node& row = Build(R"(
row: {controlWidth: true}
children:
  - {name: fixed, layoutElement: {minWidth: 100, width: 200}}
  - {name: flexible, layoutElement: {width: 100, flexibleWidth: 1}}
  - {name: loose, layoutElement: {ignore: true}})");
  // Together the two want 300. With 1000 the spare 700 goes to the flexible one. With 200, half
  // way between the minimums' sum of 100 and 300, each is half way between its minimum and its
  // wish. With 50 the minimums stay, and the row overflows.
  for (const auto& [room, fixed, flexible] : {std::tuple(1000, 200, 800), {200, 150, 50}, {50, 100, 0}}) {
    row.SetWidth(room);
    row.RebuildLayout();
    EXPECT_EQ(row.Find("fixed")->Width(), fixed);
    EXPECT_EQ(row.Find("flexible")->Width(), flexible);
  }
  EXPECT_THAT(row.Find("loose")->WorldPosition(), IsNear(0, 0));
}

TEST_F(LayoutTest, AGridInsideAColumnGrowsBothInOneFrame) {
  Node& column = Build(R"(
column: {}
fit: height
children: [{name: grid, size: [330, 0], grid: {cell: 100, spacing: 10}, fit: height}])");
  Step();
  for (int i = 0; i < 4; ++i) column.Find("grid")->AddChild(std::to_string(i));
  Step();
  // Three cells with gaps take 320 of the 330, so the fourth starts a second line: 100 + 10 + 100.
  // The 320 are centred, which puts the first column at -160 + 50.
  EXPECT_EQ(column.Height(), 210);
  EXPECT_THAT(column.Find("3")->WorldPosition(), IsNear(-110, -55));
}

// A bar keeps the height and the place that its template gives it and reaches the window's sides at every shape,
// however much wider than the canvas the window is.
TEST_F(LayoutTest, ABleedAcrossTheWidthReachesTheWindowsSidesAndKeepsItsHeight) {
  Node& bar = Build(R"(
anchor: stretch-bottom
pivot: bottom
size: [0, 300]
children: [{name: band, anchor: stretch, margin: [0, 60, 0, -60], fullBleed: {axes: width}}])");
  const Node& band = *bar.Find("band");
  for (const Vec2Int window : {Vec2Int(594, 1056), {1280, 720}, {1400, 250}, {450, 1050}}) {
    engine.scene.SetViewport(window);
    Step();
    const Rect bounds = band.WorldBounds();
    const Vec2 half = engine.scene.WindowSize() / 2.0f;
    EXPECT_NEAR(bounds.min.x, -half.x, 0.01f) << window.x << " x " << window.y;
    EXPECT_NEAR(bounds.max.x, half.x, 0.01f);
    // The margin moves the band 60 down without changing its height of 300, hence -60 to 240 from
    // the window's bottom.
    EXPECT_NEAR(bounds.min.y, -half.y - 60, 0.01f);
    EXPECT_NEAR(bounds.max.y, -half.y + 240, 0.01f);
  }
}

}  // namespace
}  // namespace loramel
