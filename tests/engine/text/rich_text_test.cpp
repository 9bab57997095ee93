/*
 * Parses markup strings and checks the characters left once the tags are gone, plus the spans and
 * links, which are indexed by those characters. A tag with an unknown name or an unusable value
 * stays in the text as typed.
 */
#include "engine/text/rich_text.h"

#include <gmock/gmock.h>

#include "engine/base/unicode.h"

namespace loramel {
namespace {

using testing::ElementsAre;

TEST(RichText, TakesOutOnlyWellFormedTags) {
  const std::pair<std::string, std::string> cases[] = {
      {"<color=#EE7272>5</color> ışık", "5 ışık"},
      {"<mspace=25.5>01</mspace>:<voffset=0.25em>..</voffset><stretch=1.5>__</stretch>", "01:..__"},
      {"</color></u></link>late", "late"},
      {"1 < 2 <u>and</u> 3 > 2", "1 < 2 and 3 > 2"},
      {"<<u>>", "<>"},
      {"<blink>x</blink>", "<blink>x</blink>"},
      {"<color=#12>x<mspace=wide><voffset=1e30>", "<color=#12>x<mspace=wide><voffset=1e30>"},
      {"<stretch=0>_<stretch=nan>_<stretch=1e9>", "<stretch=0>_<stretch=nan>_<stretch=1e9>"},
      {"<><color=", "<><color="},
      {"\xFF<", "\uFFFD<"},
  };
  for (const auto& [markup, shown] : cases) EXPECT_EQ(EncodeUtf8(RichText::Parse(markup).characters), shown);
}

TEST(RichText, ClosingATagRestoresTheOuterOne) {
  // Without its tags the text is abcd, so index 1 is b. Closing the inner colour gives c the red
  // again, while the font is still open.
  const RichText text = RichText::Parse("<color=#FF0000>a<font=\"Black\"><color=#00000000>b</color>c</font></color>d");
  EXPECT_EQ(text.SpanAt(1).color, Color::CLEAR);
  EXPECT_EQ(text.SpanAt(2).color, Color::FromRgb(0xFF0000));
  EXPECT_EQ(text.SpanAt(2).font, "Black");
  EXPECT_FALSE(text.SpanAt(3).color);
  EXPECT_EQ(text.SpanAt(3).font, "");
}

TEST(RichText, LinksCountCharactersAndASpriteIsOne) {
  // The linked word takes indexes 2 and 3, the sprites 4 and 5, the exclamation mark 6. The last
  // link is never closed, so it runs to the end: 2 characters from 5.
  const RichText text = RichText::Parse("Я <link=>да</link><sprite name=bee><link=last><sprite=0 tint>!");
  EXPECT_THAT(text.links, ElementsAre(TextLink{"", 2, 2}, TextLink{"last", 5, 2}));
  EXPECT_EQ(text.SpanAt(4).sprite, "bee");
  EXPECT_FALSE(text.SpanAt(4).tintsSprite);
  EXPECT_EQ(text.SpanAt(5).sprite, "0");
  EXPECT_TRUE(text.SpanAt(5).tintsSprite);
}

}  // namespace
}  // namespace loramel
