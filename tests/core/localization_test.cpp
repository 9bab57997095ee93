#include "core/utils/guest_name_generator.h"
#include "core/utils/text_formatting.h"
#include "engine/base/unicode.h"
#include "support/core_fixture.h"

namespace loramel {
namespace {

using LocalizationTest = CoreFixture;

TEST_F(LocalizationTest, AFirstRunTakesTheDevicesLanguageAndReportsItTwice) {
  const auto& changes = Record<LanguageChangedEvent>();
  PlayerPrefsManager::SetString(PlayerPrefKeys::GAME_LANGUAGE, "KLINGON");
  DevadLocalization::InitLanguage("pt_BR.UTF-8");
  DevadLocalization::OnAnalyticsReady();

  EXPECT_EQ(PlayerPrefsManager::GetString(PlayerPrefKeys::GAME_LANGUAGE), "PORTUGUESE_BRAZIL");
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[1].previousLanguage, "init");
  EXPECT_EQ(changes[1].selectedLanguage, "portuguese_brazil");

  DevadLocalization::InitLanguage("ru");
  EXPECT_EQ(DevadLocalization::GetLanguageCode(), "pt-BR");
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(LocalizationTest, AnUnknownRegionKeepsItsLanguage) {
  EXPECT_EQ(LanguageOfLocale("pt_AO"), DevadLanguage::PORTUGUESE);
  EXPECT_EQ(LanguageOfLocale("es-MX"), DevadLanguage::SPANISH);
  EXPECT_EQ(LanguageOfLocale("C.UTF-8"), DevadLanguage::ENGLISH);
}

TEST_F(LocalizationTest, TextsFollowTheLanguage) {
  EXPECT_THAT(GenerateGuestName(), testing::MatchesRegex("Guest_[a-z0-9]{8}"));
  DevadLocalization::ChangeLanguage(DevadLanguage::RUSSIAN);
  EXPECT_TRUE(GenerateGuestName().starts_with("Гость_"));
  EXPECT_EQ(CharacterCount(GenerateGuestName()), 14);
  EXPECT_EQ(Localize("noSuchText"), "noSuchText");
  EXPECT_EQ(recovered.size(), 1u);
}

TEST(TextFormattingTest, FillsMarksAndGroupsDigits) {
  EXPECT_EQ(FillPlaceholders("%@ of %@, %@", {"%@", "2"}), "%@ of 2, 2");
  EXPECT_EQ(FormatWithCommas(-999), "-999");
  EXPECT_EQ(FormatWithCommas(-1000), "-1,000");
  EXPECT_EQ(FormatWithCommas(1'200'000), "1,200,000");
}

}  // namespace
}  // namespace loramel
