#include "engine/text/text.h"

#include <gtest/gtest.h>

#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/text/font_library.h"

namespace loramel {
namespace {

class TextTest : public testing::Test {
 protected:
  Resources resources;
  FontLibrary fonts;
  Scene scene;
  Node& node = scene.Stage().AddChild("label");
  Text& text = node.Add<Text>();
};

TEST_F(TextTest, AutoSizeFollowsTheTextAndTheRectangleAtOnce) {
  node.SetActive(false);
  node.SetSize({400, 200});
  text.SetAutoSize(20, 90);
  text.SetText("ROSE");
  EXPECT_EQ(text.GetFontSize(), 90);

  text.SetText("CHRYSANTHEMUM");
  const float shrunk = text.GetFontSize();
  EXPECT_NEAR(text.GetPreferredSize().x, 400, 3);
  EXPECT_GT(text.Measure(X_AXIS).preferred, 700);
  EXPECT_TRUE(text.Fits());

  node.SetWidth(200);
  EXPECT_NEAR(text.GetFontSize(), shrunk / 2, 0.5f);
  text.SetAutoSize(false);
  node.SetWidth(100);
  EXPECT_NEAR(text.GetFontSize(), shrunk / 2, 0.5f);
  EXPECT_FALSE(text.Fits());
}

TEST_F(TextTest, AWrappingTextAsksForItsFullWidthAndTheHeightOfItsLines) {
  text.SetWrap(true);
  text.SetText("three little words");
  node.SetWidth(text.GetPreferredSize().x);
  const Vec2 oneLine = text.GetPreferredSize();
  EXPECT_EQ(text.LineCount(), 1);

  node.SetWidth(oneLine.x - 1);
  EXPECT_EQ(text.GetPreferredSize(), oneLine * Vec2(1, 2));
}

TEST_F(TextTest, AWordCentredOnALinkCoversItsInvisibleSlot) {
  fonts.AddAlias("Slot", "Black");
  node.SetSize({500, 400});
  text.SetWrap(true);
  text.SetText("Where flowers bloom, so does <link=><font=\"Slot\"><color=#00000000>HOPE</color></font></link>.");
  const TextLink link = text.GetLinks()[0];

  Text& word = node.AddChild("word").Add<Text>("HOPE");
  word.SetFont("Black");
  word.GetNode().SetLocalPosition(text.CapCenter(link.first, link.count));
  EXPECT_LT(glm::distance(word.CharacterWorldCenter(3), text.CharacterWorldCenter(link.Last())), 1.5f);
}

TEST_F(TextTest, APlayersNameIsNotMarkup) {
  text.SetText("<u>me</u>");
  EXPECT_EQ(text.GetCharacters().size(), 2u);
  text.SetMarkup(false);
  EXPECT_EQ(text.GetCharacters().size(), 9u);
  EXPECT_EQ(text.GetPlainText(), "<u>me</u>");
}

TEST_F(TextTest, OnlyATextThatStillShowsItsKeyIsTranslatedAgain) {
  text.SetKey("playText");
  Text& overwritten = *node.Clone(scene.Stage()).Get<Text>();
  overwritten.SetNumber(27);

  fonts.SetTranslator([](std::string_view) { return "Oyna"; });
  Text::Retranslate(scene.Root());
  EXPECT_EQ(text.GetText(), "Oyna");
  EXPECT_EQ(overwritten.GetText(), "27");
}

TEST_F(TextTest, SettingTheSameTextAsksForNoNewFrame) {
  text.SetText("12:00");
  scene.ClearDirty();
  text.SetText("12:00");
  EXPECT_FALSE(scene.IsDirty());
  text.SetText("11:59");
  EXPECT_TRUE(scene.IsDirty());
}

}  // namespace
}  // namespace loramel
