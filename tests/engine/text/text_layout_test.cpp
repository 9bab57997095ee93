/*
 * Takes markup through parsing and shaping and then measures it, fits a font size to it or lays it
 * out, all in the Bold font. Expected widths are mostly measured from other words in the same font
 * instead of being written as numbers. A layout has one entry for each character, visible or not,
 * and the tests find characters by their index in the text.
 */
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>

#include <random>

#include "engine/base/unicode.h"
#include "engine/resources/resources.h"
#include "engine/text/font_library.h"
#include "engine/text/shaped_text.h"

namespace loramel {
namespace {

using testing::ElementsAre;

// One em is 100 units, so a rise of 0.25em is 25 units and a character spacing of 0.1 is 10.
constexpr float SIZE = 100;

class TextLayoutTest : public testing::Test {
 protected:
  TextLayoutTest() { fonts.AddInlineSprite("0", {"coin"}); }

  ShapedText Shape(std::string_view markup) { return {RichText::Parse(markup), fonts.GetFont("Bold")}; }
  Vec2 Measure(std::string_view markup) { return MeasureText(Shape(markup), {}, SIZE, 0); }
  TextLayout LayOut(std::string_view markup, const TextFormat& format = {}, Vec2 box = {1000, 1000}) {
    // The box is centred on the origin: one that is 200 wide runs from -100 to 100.
    return LayOutText(Shape(markup), format, SIZE, {box * -0.5f, box * 0.5f});
  }

  static std::vector<std::string> VisibleLines(const TextLayout& layout) {
    std::vector<std::string> lines(layout.lineCount);
    for (const TextCharacter& each : layout.characters) {
      // Spaces and other invisible characters are left out, so a line with the words one two reads
      // onetwo.
      if (each.isVisible) lines[each.line] += EncodeUtf8(each.character);
    }
    return lines;
  }

  Resources resources;
  FontLibrary fonts;
};

TEST_F(TextLayoutTest, KernsButKeepsOneEntryForEachCharacter) {
  EXPECT_LT(Measure("AV").x, Measure("A").x + Measure("V").x - 1);
  // A colour change between two letters must not break their kerning pair.
  EXPECT_EQ(Measure("A<color=#FF0000>V</color>"), Measure("AV"));
  // Fonts may join the middle of office into one ligature glyph, yet each letter must still have
  // an entry of its own.
  EXPECT_THAT(VisibleLines(LayOut("office İıЖ")), ElementsAre("officeİıЖ"));
}

TEST_F(TextLayoutTest, MiddleCentresTheCapitals) {
  EXPECT_NEAR(LayOut("H").characters[0].Center().y, 0, 0.5f);
  const TextLayout two = LayOut("H\nH");
  // The line break has entry 1, so the second H is entry 2. The top of the first is as far above
  // the middle as the bottom of the second is below it.
  EXPECT_NEAR(two.characters[0].bounds.max.y, -two.characters[2].bounds.min.y, 0.5f);
}

TEST_F(TextLayoutTest, WrapsBetweenWordsAndSplitsOnlyThoseThatCannotFit) {
  const auto wrapped = [&](std::string_view text, std::string_view widest) {
    // The box is exactly as wide as the second argument, so that text just fits on a line and
    // anything longer must break.
    return VisibleLines(LayOut(text, {.wrap = true}, {Measure(widest).x, 1000}));
  };
  EXPECT_THAT(wrapped("one two three", "one two"), ElementsAre("onetwo", "three"));
  EXPECT_THAT(wrapped("sun-flower", "sun-flow"), ElementsAre("sun-", "flower"));
  // The full stop does not fit after the underscores, and the end of a link is no place to break,
  // so the whole word moves down with it.
  EXPECT_THAT(wrapped("a <link=>____</link>.", "a ____"), ElementsAre("a", "____."));
  // A word too wide for a line of its own is split where the line is full, and the empty line
  // between two breaks is kept.
  EXPECT_THAT(wrapped("HHHHH\n\nH", "HHH"), ElementsAre("HHH", "HH", "", "H"));
}

TEST_F(TextLayoutTest, SpacesAtTheEndOfALineDoNotShiftIt) {
  const TextLayout layout = LayOut("HH HH", {.align = TextAlign::RIGHT, .wrap = true}, {200, 1000});
  // Entry 1 ends the first line and entry 4 the second. Both touch the right edge at 100, so the
  // space between them, entry 2, takes no part in the alignment.
  EXPECT_NEAR(layout.characters[1].right, 100, 0.01f);
  EXPECT_NEAR(layout.characters[4].right, 100, 0.01f);
}

TEST_F(TextLayoutTest, AutoSizeShrinksRatherThanSplitAWord) {
  const ShapedText text = Shape("Достопримечательность");
  const Vec2 box(Measure("Достопримечательность").x / 2, 1000);
  // At half the width the whole word fits at about size 50. Splitting it at size 100 would fit the
  // tall box too, but a smaller size comes first.
  EXPECT_NEAR(FitFontSize(text, {.wrap = true}, 10, SIZE, box), SIZE / 2, 0.25f);
  // Without wrapping even size 80 is too wide. The minimum still holds and the text overflows.
  EXPECT_EQ(FitFontSize(text, {}, 80, SIZE, box), 80);
  EXPECT_EQ(FitFontSize(text, {}, 10, 33.3f, box), 33.3f);
}

TEST_F(TextLayoutTest, EllipsisStaysInsideTheBoxAndKeepsTheIndexes) {
  // The height of 130 has room for one line at size 100, so the wrapped text must be cut as well.
  const Vec2 box(Measure("one two…").x + 5, 130);
  for (const bool wrap : {false, true}) {
    const TextLayout layout = LayOut("one two three", {.wrap = wrap, .ellipsis = true}, box);
    EXPECT_THAT(VisibleLines(layout), ElementsAre("onetwo…"));
    // The words and spaces make 3 + 1 + 3 + 1 + 5 = 13 characters. The ellipsis adds no entry and
    // the cut letters keep theirs.
    EXPECT_EQ(layout.characters.size(), 13u);
  }
  EXPECT_THAT(VisibleLines(LayOut("one two", {.ellipsis = true}, box)), ElementsAre("onetwo"));
}

TEST_F(TextLayoutTest, MonospaceAndRiseMoveTheGlyphs) {
  EXPECT_FLOAT_EQ(Measure("<mspace=25.5>1W</mspace>").x, 51);
  const TextLayout layout = LayOut(".<voffset=0.25em>.</voffset>");
  EXPECT_FLOAT_EQ(layout.characters[1].bounds.min.y - layout.characters[0].bounds.min.y, 25);
}

TEST_F(TextLayoutTest, StretchWidensTheGlyphsAndTheirCellsButNotTheSpacing) {
  const TextFormat spaced{.characterSpacing = 0.1f};
  const TextLayout natural = LayOut("__H", spaced);
  const TextLayout stretched = LayOut("<stretch=2>__</stretch>H", spaced);
  EXPECT_NEAR(stretched.characters[0].bounds.Width(), 2 * natural.characters[0].bounds.Width(), 0.01f);
  EXPECT_NEAR(stretched.characters[0].bounds.Height(), natural.characters[0].bounds.Height(), 0.01f);
  // With a cell of width a, the natural step is a + 10 and the stretched one 2a + 10, which is
  // twice the natural step less 10.
  EXPECT_NEAR(stretched.characters[1].left - stretched.characters[0].left,
              2 * (natural.characters[1].left - natural.characters[0].left) - 10, 0.01f);
  EXPECT_NEAR(stretched.characters[2].bounds.Width(), natural.characters[2].bounds.Width(), 0.01f);
  EXPECT_EQ(stretched.characters[0].stretch, 2);
}

TEST_F(TextLayoutTest, SpritesAndEmojiArePictures) {
  const auto characters = LayOut("<sprite=0><sprite name=unknown>🦊🇹🇷1").characters;
  ASSERT_EQ(characters.size(), 6u);
  EXPECT_EQ(characters[0].picture, "coin");
  // An unknown sprite keeps its entry but shows nothing.
  EXPECT_TRUE(characters[1].isSprite && !characters[1].isVisible);
  EXPECT_EQ(characters[2].picture, "emoji:🦊");
  EXPECT_EQ(characters[3].picture, "emoji:🇹🇷");
  // The flag is two code points: the first carries the picture and the second is an invisible
  // entry, which puts the digit at 5.
  EXPECT_FALSE(characters[4].isVisible);
  EXPECT_EQ(characters[5].picture, "");
  EXPECT_TRUE(fonts.HasCharacter(U'ğ') && fonts.HasCharacter(U'🦊'));
  EXPECT_FALSE(fonts.HasCharacter(U'猫'));
}

TEST_F(TextLayoutTest, AnyBytesLayOutInAnyBox) {
  const std::string_view pieces[] = {"<",           ">",      "<u>",    "<sprite=0>", "<mspace=-5>", "<stretch=3>",
                                     "<font=none>", "\n",     " ",      "W",          "\xF0",        "\x80",
                                     "🦊",        "\u0301", "\u200D", "\uFE0F"};
  // The fixed seed gives the same 300 strings on every run. Their boxes go from -10 to 289 on each
  // side, so negative and empty ones are covered.
  std::mt19937 random(1);
  for (int round = 0; round < 300; ++round) {
    std::string markup;
    for (int i = 0; i < round % 20; ++i) markup += pieces[random() % std::size(pieces)];
    const TextFormat format{.wrap = round % 2 == 0, .ellipsis = round % 3 == 0};
    EXPECT_EQ(LayOut(markup, format, Vec2(round - 10)).characters.size(), Shape(markup).Length()) << markup;
  }
}

}  // namespace
}  // namespace loramel
