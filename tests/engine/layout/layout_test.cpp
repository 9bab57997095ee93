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
  EXPECT_EQ(column.Height(), 360);
  EXPECT_THAT(column.Find("row2")->WorldPosition(), IsNear(0, -110));

  column.Find("row0")->SetActive(false);
  Step();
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
  EXPECT_EQ(column.Height(), 210);
  EXPECT_THAT(column.Find("3")->WorldPosition(), IsNear(-110, -55));
}

}  // namespace
}  // namespace loramel
