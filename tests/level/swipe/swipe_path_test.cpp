/*
 * Drags a finger over a board of four rows and five columns and checks which letters the path
 * spells. Begin sets the start cell, Follow moves the finger once a frame, and Lift ends the swipe
 * and may drop a last letter. Drag bundles the first two in steps of one unit, so thresholds can
 * be tested to the unit.
 */
#include "level/swipe/swipe_path.h"

#include <gtest/gtest.h>

#include "engine/base/unicode.h"

namespace loramel {
namespace {

// Letters stand 100 apart, with the top left one at the origin.
class SwipePathTest : public testing::Test {
 protected:
  SwipePathTest() {
    const std::u32string rows[] = {U"CATSX", U"DEFGH", U"IJKLM", U"NOPQЖ"};
    Grid<SwipeCell> board(4, 5);
    for (int row = 0; row < 4; ++row) {
      for (int column = 0; column < 5; ++column) board(row, column) = {rows[row][column], PositionOf({column, row})};
    }
    path.SetBoard(board, {});
  }

  // Rows run downwards while y points up, so row 3 lies at -300.
  static Vec2 PositionOf(Vec2Int cell) { return {cell.x * 100, cell.y * -100}; }
  std::string Spelled() const { return EncodeUtf8(path.GetText()); }

  // Moves out from the start a unit a frame, as a steady finger does.
  std::string Drag(Vec2Int start, float degrees, int length) {
    path.Begin(start, PositionOf(start), 0);
    for (int i = 1; i <= length; ++i) path.Follow(PositionOf(start) + UnitVector(degrees) * static_cast<float>(i), 0);
    return Spelled();
  }

  SwipePath path;
};

TEST_F(SwipePathTest, ALetterJoinsPastHalfwayAndSoonerWhenItCompletesAWord) {
  // T lies at 200 and S at 300. At 250, exactly halfway, S has not joined yet; at 251 it has. When
  // S completes a listed word, the step moves to between 230 and 231, but CATZ gives no such help.
  EXPECT_EQ(Drag({0, 0}, 0, 250), "CAT");
  EXPECT_EQ(Drag({0, 0}, 0, 251), "CATS");

  path.SetWords({"CATS"});
  EXPECT_EQ(Drag({0, 0}, 0, 230), "CAT");
  EXPECT_EQ(Drag({0, 0}, 0, 231), "CATS");
  path.Follow({231, 0}, 0);
  EXPECT_EQ(Spelled(), "CATS") << "The letter must hold on while the finger rests.";

  path.SetWords({"CATZ"});
  EXPECT_EQ(Drag({0, 0}, 0, 250), "CAT");
}

TEST_F(SwipePathTest, TheAngleAroundTheStartPicksTheDirection) {
  // Each direction covers 45 degrees around its axis, so the borders lie at 22.5, 202.5, 337.5 and
  // so on. A drag of 120 is past halfway to the next letter even on a diagonal, where letters
  // stand about 141 apart, and short of the one after.
  const std::tuple<float, const char*, float> cases[] = {
      {22.4f, "KL", 0},    {22.6f, "KG", 45}, {90, "KF", 90},      {135, "KE", 135},  {202.4f, "KJ", 180},
      {202.6f, "KO", 225}, {270, "KP", 270},  {337.4f, "KQ", 315}, {337.6f, "KL", 0},
  };
  for (const auto& [degrees, text, lineAngle] : cases) {
    EXPECT_EQ(Drag({2, 2}, degrees, 120), text) << degrees;
    EXPECT_EQ(path.DragLine().angle, lineAngle) << degrees;
  }
}

TEST_F(SwipePathTest, LettersJoinManyAtOnceAndLeaveOneAFrame) {
  // One jump adds four letters in a single frame. Going back to O takes one letter off with each
  // Follow, and the repeated NO shows that it stops there.
  path.Begin({0, 3}, PositionOf({0, 3}), 0);
  path.Follow({400, -300}, 0);
  EXPECT_EQ(Spelled(), "NOPQЖ");
  for (const char* text : {"NOPQ", "NOP", "NO", "NO"}) {
    path.Follow({100, -300}, 0);
    EXPECT_EQ(Spelled(), text);
  }
}

TEST_F(SwipePathTest, StopsAtTheEdgeAndBeforeARemovedLetter) {
  EXPECT_EQ(Drag({3, 0}, 0, 400), "SX");
  // The finger went 400, but the line ends at the last letter, 100 away.
  EXPECT_EQ(path.DragLine().length, 100);
  EXPECT_EQ(Drag({1, 0}, 90, 200), "A");

  // K blocks the diagonal from C, so the path ends at E, one diagonal step or 100 times the root
  // of 2 away.
  path.SetBlocked({2, 2}, true);
  EXPECT_EQ(Drag({0, 0}, 315, 500), "CE");
  EXPECT_NEAR(path.DragLine().length, 141.42f, 0.01f);
}

// The drag runs at time 0, so the argument of Lift is the age of the last letter. At 0.15 the S is
// dropped because CAT is a word too; at 0.25 it stays. STAC keeps its C even at 0.15, since STA is
// no word.
TEST_F(SwipePathTest, ALetterThatHasOnlyJustJoinedAWordIsAnOvershoot) {
  path.SetWords({"CAT", "CATS"});
  Drag({0, 0}, 0, 300);
  path.Lift(0.15);
  EXPECT_EQ(Spelled(), "CAT");

  Drag({0, 0}, 0, 300);
  path.Lift(0.25);
  EXPECT_EQ(Spelled(), "CATS");

  Drag({3, 0}, 180, 300);
  path.Lift(0.15);
  EXPECT_EQ(Spelled(), "STAC");
}

}  // namespace
}  // namespace loramel
