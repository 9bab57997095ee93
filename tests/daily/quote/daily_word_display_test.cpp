#include "daily/daily_texts.h"
#include "daily/quote/daily_word_display_submodule.h"
#include "engine/text/font_library.h"
#include "engine/text/text.h"
#include "support/core_fixture.h"

namespace loramel {
namespace {

// A quote set as the daily screen sets it, with a word of each shape: wider than its underscores, narrower, one whose
// hinted form is the widest, and a single letter.
class DailyWordDisplayTest : public CoreFixture {
 protected:
  DailyWordDisplayTest() {
    engine.fonts.AddAlias(std::string(UNDERSCORE_FONT), "Black");
    for (const char* text : {"WATER", "IIII", "WIII", "A"}) words.push_back(std::make_shared<Word>(Word{.word = text}));
    quotes.OnLevelCreated(words, "Some {3} {4} {5}, and {6}.", 3);
  }

  DailyWordDisplay& Display(int i) const { return static_cast<DailyWordDisplay&>(*words[i]->display); }

  // Where the quote keeps room for a word, from its first pen position to its last, in the world.
  std::pair<float, float> Gap(int i) const {
    const TextLink link = quote->GetLinks()[i];
    const float spacing = quote->GetFormat().characterSpacing * quote->GetFontSize();
    const Node& node = quote->GetNode();
    const float baseline = quote->GetCharacter(link.first).baseline;
    return {node.ToWorld({quote->GetCharacter(link.first).left, baseline}).x,
            node.ToWorld({quote->GetCharacter(link.Last()).right - spacing, baseline}).x};
  }

  // The ink of what a widget shows, in the world.
  static std::pair<float, float> Ink(const DailyWordDisplay& display) {
    const Text& text = display.GetText();
    const auto characters = text.GetCharacters();
    return {text.GetNode().ToWorld(characters.front().bounds.min).x,
            text.GetNode().ToWorld(characters.back().bounds.max).x};
  }

  View screen{Build(R"(
    size: [1164, 254]
    children:
      - name: quote
        anchor: stretch
        text: {font: Medium, size: 74, minSize: 44, wrap: true, characterSpacing: 0.05}
      - {name: holder, anchor: stretch})")};
  Handle<Text> quote = screen.Bind("quote");
  Words words;
  Handle<Node> holder = screen.Bind("holder");
  DailyWordDisplaySubmodule quotes{*holder, *quote};
};

TEST_F(DailyWordDisplayTest, ABlankRunsAcrossItsWholeGapAndTheWordStandsInItsMiddle) {
  constexpr float INK_SLACK = 3;
  for (int i = 0; i < std::ssize(words); ++i) {
    SCOPED_TRACE(words[i]->word);
    DailyWordDisplay& display = Display(i);
    const auto [left, right] = Gap(i);
    const float middle = (left + right) / 2;
    EXPECT_NEAR(display.GetNode().WorldCenter().x, middle, INK_SLACK);

    const auto [blankLeft, blankRight] = Ink(display);
    EXPECT_TRUE(display.GetText().Fits());
    if (words[i]->word.size() > 1) {
      EXPECT_NEAR(blankLeft, left, INK_SLACK);
      EXPECT_NEAR(blankRight, right, INK_SLACK);
    }

    display.SetHintedInstant(Color::WHITE);
    EXPECT_TRUE(display.GetText().Fits());
    EXPECT_NEAR(Ink(display).second, right, INK_SLACK);
    const Rect plate = display.GetNode().Find("hintedIndicator")->WorldBounds();
    EXPECT_LT(plate.min.x, left);
    EXPECT_GT(plate.max.x, right);

    display.SetFoundInstant();
    EXPECT_TRUE(display.GetText().Fits());
    const auto [wordLeft, wordRight] = Ink(display);
    EXPECT_GE(wordLeft, left - INK_SLACK);
    EXPECT_LE(wordRight, right + INK_SLACK);
    EXPECT_NEAR((wordLeft + wordRight) / 2, middle, INK_SLACK);
  }
}

// The underscores of a wide word grow longer rather than further apart, so the quote's space stays the widest gap.
TEST_F(DailyWordDisplayTest, TwoBlanksSideBySideStayTwoWords) {
  const Text& blank = Display(0).GetText();
  const auto dashes = blank.GetCharacters();
  float widestBetweenDashes = 0;
  for (size_t i = 1; i < dashes.size(); ++i) {
    widestBetweenDashes = std::max(widestBetweenDashes, dashes[i].bounds.min.x - dashes[i - 1].bounds.max.x);
  }
  const float betweenBlanks = Ink(Display(1)).first - Ink(Display(0)).second;
  EXPECT_GT(betweenBlanks, 3 * widestBetweenDashes * blank.GetNode().WorldScale().x);
}

}  // namespace
}  // namespace loramel
