/*
 * Checks how the game chooses its language and how texts, plural forms and line breaks follow from
 * it. The language is stored in the preferences and later calls look it up from there, so tests
 * set it before they ask for a text. The fixture's recovered list gathers the mistakes that the
 * game reports but survives, such as a missing text.
 */
#include "core/localization/plural_form.h"
#include "core/utils/guest_name_generator.h"
#include "core/utils/text_formatting.h"
#include "engine/base/unicode.h"
#include "engine/text/text_breaker.h"
#include "support/core_fixture.h"

namespace loramel {
namespace {

using LocalizationTest = CoreFixture;

TEST_F(LocalizationTest, AFirstRunTakesTheDevicesLanguageAndReportsItTwice) {
  const auto& changes = Record<LanguageChangedEvent>();
  // A stored name that is no language counts as none, so the device's locale decides.
  PlayerPrefsManager::SetString(PlayerPrefKeys::GAME_LANGUAGE, "KLINGON");
  DevadLocalization::InitLanguage("pt_BR.UTF-8");
  DevadLocalization::OnAnalyticsReady();

  EXPECT_EQ(PlayerPrefsManager::GetString(PlayerPrefKeys::GAME_LANGUAGE), "PORTUGUESE_BRAZIL");
  // InitLanguage reports the choice, and OnAnalyticsReady reports it once more for listeners that
  // were not ready the first time.
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[1].previousLanguage, "init");
  EXPECT_EQ(changes[1].selectedLanguage, "portuguese_brazil");

  // Now a valid choice is stored, so the device's new language changes nothing and causes no
  // event.
  DevadLocalization::InitLanguage("ru");
  EXPECT_EQ(DevadLocalization::GetLanguageCode(), "pt-BR");
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(LocalizationTest, AnUnknownRegionKeepsItsLanguage) {
  // Without an entry for the region the language part decides. A locale that names no language,
  // such as "C", falls back to English.
  EXPECT_EQ(LanguageOfLocale("pt_AO"), DevadLanguage::PORTUGUESE);
  EXPECT_EQ(LanguageOfLocale("es-MX"), DevadLanguage::SPANISH);
  EXPECT_EQ(LanguageOfLocale("C.UTF-8"), DevadLanguage::ENGLISH);
}

TEST_F(LocalizationTest, TextsFollowTheLanguage) {
  EXPECT_THAT(GenerateGuestName(), testing::MatchesRegex("Guest_[a-z0-9]{8}"));
  DevadLocalization::ChangeLanguage(DevadLanguage::RUSSIAN);
  EXPECT_TRUE(GenerateGuestName().starts_with("Гость_"));
  // Six characters of prefix and eight random ones. Characters are counted, not bytes: each of the
  // five Cyrillic letters takes two bytes in UTF-8.
  EXPECT_EQ(CharacterCount(GenerateGuestName()), 14);
  // A missing text shows its key and is reported once.
  EXPECT_EQ(Localize("noSuchText"), "noSuchText");
  EXPECT_EQ(recovered.size(), 1u);
}

TEST_F(LocalizationTest, EachLanguageChoosesTheFormOfACountByItsOwnRules) {
  using enum PluralForm;
  const struct {
    DevadLanguage language;
    std::array<PluralForm, 7> forms;
  } cases[] = {
      {DevadLanguage::ENGLISH, {ONE, OTHER, OTHER, OTHER, OTHER, OTHER, OTHER}},
      {DevadLanguage::TURKISH, {ONE, OTHER, OTHER, OTHER, OTHER, OTHER, OTHER}},
      {DevadLanguage::SPANISH, {ONE, OTHER, OTHER, OTHER, OTHER, OTHER, OTHER}},
      {DevadLanguage::RUSSIAN, {ONE, FEW, MANY, ONE, FEW, MANY, MANY}},
      {DevadLanguage::PORTUGUESE, {ONE, OTHER, OTHER, OTHER, OTHER, OTHER, OTHER}},
      {DevadLanguage::PORTUGUESE_BRAZIL, {ONE, OTHER, OTHER, OTHER, OTHER, OTHER, ONE}},
  };
  // These tell the rules apart, in the order of the columns above. Russian goes by the last
  // digits, so 21 is like 1 and 22 like 2, but 11 is an exception and takes MANY. Zero separates
  // the two kinds of Portuguese, as only the Brazilian one takes ONE.
  constexpr std::array<int64_t, 7> COUNTS = {1, 2, 5, 21, 22, 11, 0};
  for (const auto& c : cases) {
    for (size_t i = 0; i < COUNTS.size(); ++i) {
      EXPECT_EQ(PluralFormOf(c.language, COUNTS[i]), c.forms[i]) << InfoOf(c.language).code << " " << COUNTS[i];
    }
  }
  const auto formsOf = [](DevadLanguage language) {
    std::vector<PluralForm> forms;
    for (const PluralFormUse& use : PluralFormsOf(language)) forms.push_back(use.form);
    return forms;
  };
  // These lists hold the forms that a text has to give. Spanish leaves out MANY here even though
  // PluralFormOf can return it.
  EXPECT_THAT(formsOf(DevadLanguage::RUSSIAN), testing::ElementsAre(ONE, FEW, MANY));
  EXPECT_THAT(formsOf(DevadLanguage::SPANISH), testing::ElementsAre(ONE, OTHER));
}

// The space between the count and its noun is a no-break one, U+00A0.
TEST_F(LocalizationTest, ACountTextTakesTheFormOfItsCount) {
  DevadLocalization::SetLanguage(DevadLanguage::RUSSIAN);
  EXPECT_EQ(LocalizeCount("purchaseCoinsText", 21), "21\u00A0монета");
  EXPECT_EQ(LocalizeCount("purchaseCoinsText", 22), "22\u00A0монеты");
  // The third argument is shown in place of the number, but the form still follows from the count
  // 11.
  EXPECT_EQ(LocalizeCount("purchaseCoinsText", 11, "<b>11</b>"), "<b>11</b>\u00A0монет");
  // Spanish keeps a form for whole millions that the texts need not give.
  DevadLocalization::SetLanguage(DevadLanguage::SPANISH);
  EXPECT_EQ(PluralFormOf(DevadLanguage::SPANISH, 1'000'000), PluralForm::MANY);
  // No MANY form is given, so OTHER steps in without a report. The one report counted below comes
  // from the missing key.
  EXPECT_EQ(LocalizeCount("purchaseCoinsText", 1'000'000), "1000000\u00A0monedas");
  EXPECT_EQ(LocalizeCount("noSuchText", 3), "noSuchText");
  EXPECT_EQ(recovered.size(), 1u);
}

// "Поздравляем! Событие прошли 22 игрока." may break before the count, never between it and its noun, in any
// language's count texts; the other spaces stay places to break.
TEST_F(LocalizationTest, ACountKeepsItsNounOnItsLine) {
  TextBreaker breaker(TextBreaker::Kind::LINES);
  for (const DevadLanguage language : {DevadLanguage::RUSSIAN, DevadLanguage::ENGLISH, DevadLanguage::TURKISH}) {
    DevadLocalization::SetLanguage(language);
    for (const char* key : {"weeklyEventBottomInfo2Text", "wordDuelDescriptionText"}) {
      // Decoded to one element per character, so that positions in the text match the positions of
      // the boundaries.
      const std::u32string text = DecodeUtf8(LocalizeCount(key, 22));
      SCOPED_TRACE(EncodeUtf8(text));
      const size_t count = text.find(U"22");
      ASSERT_NE(count, std::u32string::npos);
      const std::vector<bool> breaks = breaker.Boundaries(text);
      // "22" takes two places and the no-break space a third, so count + 3 is the boundary just
      // before the noun.
      EXPECT_FALSE(breaks[count + 3]);
      EXPECT_TRUE(std::ranges::count(breaks, true) > 2);
    }
  }
}

TEST(TextFormattingTest, FillsMarksAndGroupsDigits) {
  // An inserted "%@" is not filled again, and the last value serves all marks left over.
  EXPECT_EQ(FillPlaceholders("%@ of %@, %@", {"%@", "2"}), "%@ of 2, 2");
  // The minus sign is no digit, so three digits after it get no comma.
  EXPECT_EQ(FormatWithCommas(-999), "-999");
  EXPECT_EQ(FormatWithCommas(-1000), "-1,000");
  EXPECT_EQ(FormatWithCommas(1'200'000), "1,200,000");
}

}  // namespace
}  // namespace loramel
