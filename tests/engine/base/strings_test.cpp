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
  for (const char* bad : {"", "12x", "1.0", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
  for (const char* bad : {"0,5", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
}

TEST(Unicode, WorksByCharacterAndByLanguage) {
  EXPECT_EQ(CharacterCount("ÇİÇEK"), 5);
  EXPECT_EQ(Reverse("РОЗА"), "АЗОР");
  EXPECT_EQ(Characters("РОЗА", 1, 2), "ОЗ");
  EXPECT_EQ(DecodeUtf8("a\xFFz"), U"a\uFFFDz");
  EXPECT_EQ(ToUpper("ılık çiçek", "tr"), "ILIK ÇİÇEK");
  EXPECT_EQ(ToUpper("iris", "en"), "IRIS");
  EXPECT_EQ(Utf16Length("Жу🌷🌼"), 6);
}

TEST(Unicode, NamesALanguageInEnglishWhateverItsRegion) {
  const std::pair<const char*, const char*> cases[] = {{"en", "English"}, {"tr-TR", "Turkish"},    {"es-MX", "Spanish"},
                                                       {"ru", "Russian"}, {"pt-BR", "Portuguese"}, {"xq-XX", "Unknown"},
                                                       {"", "Unknown"}};
  for (const auto& [tag, name] : cases) EXPECT_EQ(LanguageName(tag), name) << tag;
}

}  // namespace
}  // namespace loramel
