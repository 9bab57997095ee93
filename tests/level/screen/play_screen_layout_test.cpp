#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "scenario/scenario.h"

namespace loramel {
namespace {

struct Shape {
  int width;
  int height;
  // Whether the window is taller than the level screen was laid out for, so that height is left free.
  bool isTall;
};

// Top and bottom edges in the canvas, which is y-up.
struct Band {
  float top;
  float bottom;
};

Band BandOf(std::string_view path) {
  const Node* node = Scene::Get().Root().Find(path);
  if (!node) throw std::runtime_error(fmt::format("no node {}", path));
  const Rect bounds = node->WorldBounds();
  return {bounds.max.y, bounds.min.y};
}

// The header, the theme, the board and the buttons stand one below the other at every window shape. Where a tall
// window leaves height free, the sky above the theme takes the most of it, the board keeps close to the buttons, and
// the theme close to the board, so that no bare ground opens up below the board nor a bare gap between it and its
// title.
class PlayScreenLayout : public testing::TestWithParam<std::tuple<Shape, int>> {
 protected:
  Scenario scenario{/*strict=*/true};
};

TEST_P(PlayScreenLayout, SharesTheFreeHeightBetweenTheSkyAndTheLawn) {
  const auto [shape, level] = GetParam();
  scenario.Run("test", fmt::format("quiet\npref PLAYER_LEVEL {}\nwindow {} {}\nstart\nawait tap playButton\n"
                                   "await board\nwait 1",
                                   level, shape.width, shape.height));

  const Band header = BandOf("GameModule/topHolder");
  const Band theme = BandOf("GameModule/levelDescriptionBg");
  const Band board = BandOf("GameModule/boardGroupHolder");
  const Band buttons = BandOf("GameModule/bottomButtonHolder");
  const float skyAbove = header.bottom - theme.top;
  const float skyBelow = theme.bottom - board.top;
  const float ground = board.bottom - buttons.top;
  EXPECT_GE(skyAbove, 0);
  EXPECT_GT(skyBelow, 0);
  EXPECT_GE(ground, 0);
  if (shape.isTall) {
    EXPECT_LT(ground, skyAbove);
    // The theme stays the board's title: no further above it than the board above the buttons.
    EXPECT_LE(skyBelow, ground);
    EXPECT_GT(skyAbove, skyBelow);
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, PlayScreenLayout,
                         testing::Combine(testing::Values(Shape{450, 1050, true}, Shape{500, 1167, true},
                                                          Shape{594, 1056, false}, Shape{1280, 720, false}),
                                          testing::Values(5, 290)));

// The daily puzzle's quote stands on its board, and both keep close to the buttons with the sky above them.
TEST(DailyScreenLayout, KeepsTheBoardNearTheButtonsInATallWindow) {
  Scenario scenario{/*strict=*/true};
  scenario.Run("test",
               "quiet\npref PLAYER_LEVEL 27\nwindow 500 1167\nstart\nawait tap dailyButton\n"
               "await tap dailyPlayButton\nawait board\nwait 1");

  const Band header = BandOf("DailyModule/topHolder");
  const Band quote = BandOf("DailyModule/wordDisplayBg");
  const Band board = BandOf("DailyModule/boardGroupHolder");
  const Band buttons = BandOf("DailyModule/bottomButtonHolder");
  EXPECT_GT(quote.bottom, board.top);
  EXPECT_GE(board.bottom, buttons.top);
  EXPECT_LT(2 * (board.bottom - buttons.top), header.bottom - quote.top);
}

}  // namespace
}  // namespace loramel
