/*
 * Checks the text helpers: splitting and strict number parsing, then the Unicode functions, which
 * count and cut by character instead of by byte. Quote and Printable both escape control
 * characters and malformed bytes, but Quote also escapes quotation marks and backslashes and
 * shortens long text, while Printable keeps the full length.
 */
#include "engine/base/strings.h"

#include <gmock/gmock.h>

#include "engine/base/unicode.h"

namespace loramel {
namespace {

TEST(Strings, SplittingKeepsEmptyItems) {
  EXPECT_THAT(Split(",a,,b,", ","), testing::ElementsAre("", "a", "", "b", ""));
  EXPECT_THAT(Split("", ","), testing::ElementsAre(""));
}

TEST(Strings, NumbersAreParsedStrictly) {
  EXPECT_EQ(ParseInt(" +12\n"), 12);
  EXPECT_EQ(ParseFloat("-1.5e1"), -15.0f);
  // White space around a number is accepted above, but not a second sign, a fraction or trailing
  // letters. 2147483648 is one more than an int holds.
  for (const char* bad : {"", "12x", "1.0", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
  for (const char* bad : {"0,5", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
}

TEST(Unicode, WorksByCharacterAndByLanguage) {
  // Five characters in eight bytes, as Ç and İ take two each.
  EXPECT_EQ(CharacterCount("ÇİÇEK"), 5);
  EXPECT_EQ(Reverse("РОЗА"), "АЗОР");
  // Counted from zero: characters 1 and 2 of the four.
  EXPECT_EQ(Characters("РОЗА", 1, 2), "ОЗ");
  // The malformed byte becomes one replacement character and does not swallow the z after it.
  EXPECT_EQ(DecodeUtf8("a\xFFz"), U"a\uFFFDz");
  // Turkish has two letters i: the dotted one keeps its dot as a capital, the dotless one becomes
  // a plain I.
  EXPECT_EQ(ToUpper("ılık çiçek", "tr"), "ILIK ÇİÇEK");
  EXPECT_EQ(ToUpper("iris", "en"), "IRIS");
  // Each flower lies outside the basic plane and takes two UTF-16 units: 1 + 1 + 2 + 2.
  EXPECT_EQ(Utf16Length("Жу🌷🌼"), 6);
}

TEST(Unicode, AQuoteIsOneLineAndAReadableStart) {
  const std::pair<std::string, std::string> cases[] = {
      {"", R"("")"},
      {"Çiçek 🌷", R"("Çiçek 🌷")"},
      {"say \"hi\"\\\n\tnow\x01\x7F", R"("say \"hi\"\\\n\tnow\x01\x7F")"},
      // A malformed sequence is escaped byte by byte, and counts as one character.
      {"a\xC3z\xF0\x9F\x8C", R"("a\xC3z\xF0\x9F\x8C")"},
      {std::string(QUOTED_CHARACTERS, 'x'), '"' + std::string(QUOTED_CHARACTERS, 'x') + '"'},
      {std::string(QUOTED_CHARACTERS, 'x') + "y", '"' + std::string(QUOTED_CHARACTERS, 'x') + "…\" (65 characters)"},
  };
  for (const auto& [text, quote] : cases) EXPECT_EQ(Quote(text), quote) << text;

  // Cut after whole characters, however many bytes each takes.
  const auto repeat = [](std::string_view text, int times) {
    std::string repeated;
    for (int count = 0; count < times; ++count) repeated += text;
    return repeated;
  };
  EXPECT_EQ(Quote(repeat("ğ", 100'000)), '"' + repeat("ğ", QUOTED_CHARACTERS) + "…\" (100000 characters)");
  // 63 letters and the first flower fill the 64 places, and the number in brackets is that of the
  // whole text, 63 + 9.
  EXPECT_EQ(Quote(repeat("x", QUOTED_CHARACTERS - 1) + repeat("🌷", 9)),
            '"' + repeat("x", QUOTED_CHARACTERS - 1) + "🌷…\" (72 characters)");
}

// Nothing that a server or a file sends can steer the terminal that shows the error output.
TEST(Unicode, APrintableLineEscapesOnlyWhatATerminalWouldObey) {
  // The literal with \x9B is split in two because a hexadecimal escape would take in the digits 31
  // that follow. A carriage return comes out as \x0D, while a line feed and a tab keep their short
  // forms.
  const std::pair<std::string, std::string> cases[] = {
      {"Çiçek 🌷 \"as is\" \\", "Çiçek 🌷 \"as is\" \\"},
      {"\x1B[2J\x1B]0;title\x07red\r\nnext\tcell\x7F", R"(\x1B[2J\x1B]0;title\x07red\x0D\nnext\tcell\x7F)"},
      // C1 controls, a terminal's one-byte escapes, and malformed bytes.
      {"\xC2\x9B"
       "31m\xC2\x85",
       R"(\xC2\x9B31m\xC2\x85)"},
      {"a\xC3z\xFF", R"(a\xC3z\xFF)"},
  };
  for (const auto& [text, line] : cases) EXPECT_EQ(Printable(text), line) << text;
  EXPECT_EQ(Printable(std::string(100'000, 'x')).size(), 100'000) << "never cut";
}

TEST(Unicode, NamesALanguageInEnglishWhateverItsRegion) {
  const std::pair<const char*, const char*> cases[] = {{"en", "English"}, {"tr-TR", "Turkish"},    {"es-MX", "Spanish"},
                                                       {"ru", "Russian"}, {"pt-BR", "Portuguese"}, {"xq-XX", "Unknown"},
                                                       {"", "Unknown"}};
  for (const auto& [tag, name] : cases) EXPECT_EQ(LanguageName(tag), name) << tag;
}

}  // namespace
}  // namespace loramel
