/*
 * Edits a line of text at a caret that moves over whole symbols, so a flag of two code points is
 * passed or deleted in one go.
 */
#include "engine/text/typed_line.h"

#include <gtest/gtest.h>

#include "engine/resources/resources.h"
#include "engine/text/font_library.h"

namespace loramel {
namespace {

class TypedLineTest : public testing::Test {
 protected:
  Resources resources;
  FontLibrary fonts;
  TypedLine line;
};

TEST_F(TypedLineTest, EditsWholeSymbolsAndStopsAtBothEnds) {
  line.SetText("Я🇹🇷ş");
  // The caret starts at the end, so this move and the deletion after it do nothing.
  line.MoveRight();
  line.DeleteForward();
  line.MoveLeft();
  line.DeleteBackward();
  line.Insert("ğ");
  EXPECT_EQ(line.GetText(), "Яğş");

  line.MoveTo(0);
  line.MoveLeft();
  line.DeleteBackward();
  line.DeleteForward();
  EXPECT_EQ(line.GetText(), "ğş");
}

TEST_F(TypedLineTest, APasteLosesItsLineBreaksAndWhatIsOverTheLimit) {
  line.SetLimit(5);
  // Without the line break four letters fit. The flag needs more than the one place left and is
  // dropped whole, which leaves room for the exclamation mark.
  line.Insert("Ay\r\nşe🇹🇷");
  EXPECT_EQ(line.GetText(), "Ayşe");
  line.Insert("!?");
  line.Insert("more");
  EXPECT_EQ(line.GetText(), "Ayşe!");
}

}  // namespace
}  // namespace loramel
