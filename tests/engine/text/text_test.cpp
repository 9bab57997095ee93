/*
 * Tests the text component on a node: fitting its size, measuring, links, translation, requests
 * for a new frame and drawing. Sizes and measures are asked for right after a change, so they must
 * be brought up to date by the question itself. Only the column test steps frames, because there
 * another node's layout has to follow.
 */
#include "engine/text/text.h"

#include "engine/render/painter.h"
#include "engine/text/shared_font_size.h"
#include "support/engine_fixture.h"

namespace loramel {
namespace {

class TextTest : public EngineFixture {
 protected:
  Node& node = Stage().AddChild("label");
  Text& text = node.Add<Text>();
};

TEST_F(TextTest, AutoSizeFollowsTheTextAndTheRectangleAtOnce) {
  // The node stays inactive throughout, so the fitted size cannot depend on the text being drawn
  // or updated.
  node.SetActive(false);
  node.SetSize({400, 200});
  text.SetAutoSize(20, 90);
  text.SetText("ROSE");
  EXPECT_EQ(text.GetFontSize(), 90);

  text.SetText("CHRYSANTHEMUM");
  const float shrunk = text.GetFontSize();
  EXPECT_NEAR(text.GetPreferredSize().x, 400, 3);
  // The measured width is far above the 400 of the rectangle, so it is not taken at the shrunk
  // size. Otherwise a layout that asked for it could never give the text more room.
  EXPECT_GT(text.Measure(X_AXIS).preferred, 700);
  EXPECT_TRUE(text.Fits());

  node.SetWidth(200);
  // The word is a single line whose width grows with its size, so half the width gives half the
  // size.
  EXPECT_NEAR(text.GetFontSize(), shrunk / 2, 0.5f);
  // Switching the fitting off keeps the last fitted size, and the next change of width leaves the
  // text too wide.
  text.SetAutoSize(false);
  node.SetWidth(100);
  EXPECT_NEAR(text.GetFontSize(), shrunk / 2, 0.5f);
  EXPECT_FALSE(text.Fits());
}

TEST_F(TextTest, ParagraphsOfAPageShareTheSizeOfTheOneThatShrankMost) {
  std::vector<Text*> paragraphs;
  for (const char* words : {"ROSE", "CHRYSANTHEMUM", "LILY OF THE VALLEY"}) {
    Node& paragraph = Stage().AddChild("paragraph");
    paragraph.SetSize({400, 200});
    paragraphs.push_back(&paragraph.Add<Text>(words));
    paragraphs.back()->SetAutoSize(20, 90);
  }
  paragraphs.push_back(&text);
  text.SetText("IRIS");
  // This text has a fixed size and does not shrink by itself, but sharing must bring it down from
  // 60 with the others.
  text.SetFontSize(60);
  const float smallest = paragraphs[2]->GetFontSize();
  ASSERT_LT(smallest, paragraphs[1]->GetFontSize());

  ShareFontSize(paragraphs);
  for (const Text* paragraph : paragraphs) {
    EXPECT_FLOAT_EQ(paragraph->GetFontSize(), smallest) << paragraph->GetText();
    EXPECT_TRUE(paragraph->Fits()) << paragraph->GetText();
  }
  // The shared size acts as an upper limit, and a paragraph that fits itself may still go below
  // it.
  paragraphs[0]->GetNode().SetWidth(100);
  EXPECT_LT(paragraphs[0]->GetFontSize(), smallest) << "a narrower rectangle still shrinks it";
}

TEST_F(TextTest, AWrappingTextAsksForItsFullWidthAndTheHeightOfItsLines) {
  text.SetWrap(true);
  text.SetText("three little words");
  // A width equal to the preferred one must hold the text on one line. One unit less breaks it in
  // two, which doubles the height while the preferred width stays that of the unbroken line.
  node.SetWidth(text.GetPreferredSize().x);
  const Vec2 oneLine = text.GetPreferredSize();
  EXPECT_EQ(text.LineCount(), 1);

  node.SetWidth(oneLine.x - 1);
  EXPECT_EQ(text.GetPreferredSize(), oneLine * Vec2(1, 2));
}

TEST_F(TextTest, AWordCentredOnALinkCoversItsInvisibleSlot) {
  // The alias makes the slot use the same font as the word laid over it, so the letters of both
  // have the same widths.
  engine.fonts.AddAlias("Slot", "Black");
  node.SetSize({500, 400});
  text.SetWrap(true);
  text.SetText("Where flowers bloom, so does <link=><font=\"Slot\"><color=#00000000>HOPE</color></font></link>.");
  const TextLink link = text.GetLinks()[0];

  Text& word = node.AddChild("word").Add<Text>("HOPE");
  word.SetFont("Black");
  // The word is a child of the text's node, so the centre of the link can be used as its local
  // position. Comparing the last letters shows a difference in width as well as in place.
  word.GetNode().SetLocalPosition(text.CapCenter(link.first, link.count));
  EXPECT_LT(glm::distance(word.CharacterWorldCenter(3), text.CharacterWorldCenter(link.Last())), 1.5f);
}

TEST_F(TextTest, APlayersNameIsNotMarkup) {
  text.SetText("<u>me</u>");
  // With markup on only me is left, 2 characters. With it off the tags count too: 3 + 2 + 4 = 9.
  EXPECT_EQ(text.GetCharacters().size(), 2u);
  text.SetMarkup(false);
  EXPECT_EQ(text.GetCharacters().size(), 9u);
  EXPECT_EQ(text.GetPlainText(), "<u>me</u>");
}

TEST_F(TextTest, OnlyATextThatStillShowsItsKeyIsTranslatedAgain) {
  text.SetKey("playText");
  // The copy is made while the key is still set. Setting a number on it must cut that tie, or
  // translating would overwrite the 27.
  Text& overwritten = *node.Clone(Stage()).Get<Text>();
  overwritten.SetNumber(27);

  engine.fonts.SetTranslator([](std::string_view) { return "Oyna"; });
  Text::Retranslate(engine.scene.Root());
  EXPECT_EQ(text.GetText(), "Oyna");
  EXPECT_EQ(overwritten.GetText(), "27");
}

TEST_F(TextTest, SettingTheSameTextAsksForNoNewFrame) {
  text.SetText("12:00");
  engine.scene.ClearDirty();
  text.SetText("12:00");
  EXPECT_FALSE(engine.scene.IsDirty());
  text.SetText("11:59");
  EXPECT_TRUE(engine.scene.IsDirty());
}

TEST_F(TextTest, AColumnGrowsWithTheLinesOfItsText) {
  Node& column = Build(R"(
size: [400, 0]
column: {controlWidth: true, controlHeight: true}
fit: height
children: [{name: note, text: {text: Short, wrap: true}}]
)");
  // The column starts with height 0 and gets its real one from its child during a step.
  Step();
  const float oneLine = column.Height();
  column.Find("note")->Get<Text>()->SetText("Long enough to need two lines");
  Step();
  EXPECT_GT(oneLine, 0);
  EXPECT_FLOAT_EQ(column.Height(), 2 * oneLine);
}

TEST_F(TextTest, AnInvisibleLetterHasNoOutlineAndAnEffectMovesOnlyTheDrawing) {
  const auto paint = [&] {
    Drawing drawing;
    Painter painter(drawing, {Vec2(-500), Vec2(500)}, Vec2Int(1000));
    painter.Begin();
    text.Draw(painter);
    return drawing.vertices;
  };
  text.SetStyle(TextStyle::Heading(Color::BLACK));
  text.SetText("A <color=#00000000>B</color>");
  const auto before = paint();
  const Vec2 center = text.GetCharacter(0).Center();
  // The space and the transparent B add no vertices. The A is drawn in three layers of 4 vertices,
  // 12 in all.
  ASSERT_EQ(before.size(), 3u * 4) << "one letter's underlay, outline and face";

  text.SetEffect(0, {.offset = {0, 30}});
  EXPECT_THAT(paint().front().position - before.front().position, IsNear(0, 30));
  // The effect shifts the drawn vertices by 30, while the position reported for the character
  // stays that of the layout.
  EXPECT_EQ(text.GetCharacter(0).Center(), center);
}

}  // namespace
}  // namespace loramel
