/*
 * Plays through flower sections level by level and checks the stored progress, the pictures shown
 * and the move into legendary mode. The constructor sets the section lists before StartAt stores a
 * level and initialises the loader, and Play then runs one level from creation to end. Both
 * helpers wait afterwards, so that loading can finish before a test reads the result. Later tests
 * change the lists, the language or the available bundles in between.
 */
#include "economy/sections/section_service.h"

#include "core/localization/devad_localization.h"
#include "core/modules/main_scene_reloader.h"
#include "economy/sections/background_service.h"
#include "economy/sections/flower_sprite_service.h"
#include "economy/sections/legendary_service.h"
#include "payloads/economy.h"
#include "support/economy_fixture.h"

namespace loramel {
namespace {

using enum PlayerPrefKeys;
using Prefs = PlayerPrefsManager;

constexpr const char* TWO_SECTIONS = R"([{"s":"1","l":10},{"s":"2","l":30}])";
constexpr const char* THREE_SECTIONS = R"([{"s":"1","l":10},{"s":"2","l":30},{"s":"3","l":5}])";

// Stands in for the scene reload by waiting for the section load and counting the calls. The
// picture variant goes through the same method, so both add to reloads.
struct SectionReloader final : MainSceneReloader {
  void ReloadMainScene(Action onCleared) override {
    ++reloads;
    Service<SectionService>().WaitForCurrentSectionLoad(onCleared);
  }
  void ReloadMainSceneForSectionPictures(Action onReloaded) override { ReloadMainScene(onReloaded); }
  void ReloadMainSceneForLanguageChange() override {}
  void ReloadMainSceneForSignIn() override {}
  void ReloadMainSceneForNewLevels() override {}

  int reloads = 0;
};

class SectionServiceTest : public EconomyFixture {
 protected:
  SectionServiceTest() {
    SetRemote(RC::section_parameters_v4, TWO_SECTIONS);
    SetRemote(RC::legendary_section_parameters, R"([{"a":"121","s":"l1","l":2},{"a":"21","s":"l2","l":3}])");
  }

  void StartAt(int level) {
    Prefs::SetInt(PLAYER_LEVEL, level);
    sections.LoaderInit();
    Wait(LOAD_SECONDS);
  }

  SectionProgressEnum Play() {
    sections.OnLevelCreated();
    // The counter goes up before OnLevelEnd, and the mode is read first because OnLevelEnd may
    // switch it, as it does after level 40.
    Prefs::IncreaseInt(IsLegendary() ? LEGENDARY_PLAYER_LEVEL : PLAYER_LEVEL);
    sections.OnLevelEnd();
    Wait(LOAD_SECONDS);
    return sections.GetSectionProgressEnum();
  }

  bool IsLegendary() const { return sections.GetProgressMode() == ProgressMode::LEGENDARY; }

  static constexpr float LOAD_SECONDS = 0.1f;
  SectionService& sections = Service<SectionService>();
  FlowerSpriteService& flower = Service<FlowerSpriteService>();
};

TEST_F(SectionServiceTest, TheFlowerGrowsInThirdsAndTheLastSectionLeadsIntoLegendaryMode) {
  const auto& stages = Record<StageCompleteEvent>();
  const auto& completions = Record<SectionCompleteEvent>();
  StartAt(1);
  std::map<SectionProgressEnum, std::vector<int>> levels;
  for (int level = 1; level <= 40; ++level) {
    ASSERT_FALSE(IsLegendary());
    levels[Play()].push_back(level);
  }
  // Thirds round up: 10 levels give 3.33 and 6.67, so stages end at 4 and 7. The 30 levels of
  // section 2 start after 10 and give 20 and 30.
  EXPECT_EQ(levels[SectionProgressEnum::STAGE_COMPLETE], (std::vector{4, 7, 20, 30}));
  EXPECT_EQ(levels[SectionProgressEnum::SECTION_COMPLETE], (std::vector{10, 40}));
  EXPECT_EQ(stages.size(), 4u);
  EXPECT_EQ(completions.size(), 2u);
  EXPECT_TRUE(IsLegendary());
  EXPECT_EQ(Prefs::GetInt(LEGENDARY_REACHED_COUNT), 1);
  EXPECT_EQ(Prefs::GetString(COLLECTION_UNCHECK_NORMAL_FLOWER_LIST), "0");
  EXPECT_EQ(Prefs::GetString(LEGENDARY_AVATAR_COLLECTION), "");
}

TEST_F(SectionServiceTest, TheMenuShowsTheCompletedFlowerUntilTheNextLevel) {
  StartAt(10);
  const SpritePtr grown = flower.GetStageSprite(2);
  const SpritePtr scenery = Service<BackgroundService>().GetCurrentBgSprite();
  ASSERT_TRUE(grown && scenery);

  // Level 10 is the last of section 1, so the stored level now lies in section 2, yet picture,
  // progress and bundle stay until OnLevelCreated.
  Play();
  EXPECT_EQ(flower.GetDisplaySprite(), grown);
  EXPECT_EQ(Service<BackgroundService>().GetCurrentBgSprite(), scenery);
  EXPECT_EQ(sections.GetCurrentSectionProgressData(false), (SectionProgressData{10, 10}));
  EXPECT_TRUE(DevadAssetBundleManager::IsCached("section1"));

  sections.OnLevelCreated();
  EXPECT_EQ(flower.GetDisplaySprite(), flower.GetStageSprite(0));
  EXPECT_EQ(sections.GetCurrentSectionProgressData(false), (SectionProgressData{0, 30}));
  EXPECT_FALSE(DevadAssetBundleManager::IsCached("section1"));
}

TEST_F(SectionServiceTest, EachListedLegendarySectionEarnsItsAvatarThoughAFetchRebuildsTheList) {
  StartAt(41);
  Play();
  // The list is the same but for a space, which makes the text differ, so the fetch rebuilds it
  // after one level has been played.
  SetRemote(RC::legendary_section_parameters, R"([{"a":"121","s":"l1","l":2}, {"a":"21","s":"l2","l":3}])");
  CompleteFetch();
  for (int level = 2; level <= 5; ++level) Play();
  EXPECT_EQ(Prefs::GetString(LEGENDARY_AVATAR_COLLECTION), "121,21");
  EXPECT_TRUE(Prefs::GetBool(PROFILE_BADGE));

  EXPECT_EQ(sections.GetCurrentSectionData().sectionLevelCount, 1200);
  // The two listed sections take 5 levels and the one after them 1200, so 1205 is its last.
  // Completed sections then number 3, but earned flowers only 2.
  Prefs::SetInt(LEGENDARY_PLAYER_LEVEL, 1205);
  EXPECT_EQ(Play(), SectionProgressEnum::SECTION_COMPLETE);
  EXPECT_EQ(Service<LegendaryService>().GetLegendaryCompletedCount(), 3);
  EXPECT_EQ(Prefs::GetInt(LEGENDARY_FLOWER_EARNED_COUNT), 2);
}

TEST_F(SectionServiceTest, NewLevelsAreOfferedButAnotherLanguageLeavesLegendaryModeAtOnce) {
  StartAt(41);
  SetRemote(RC::section_parameters_v4, THREE_SECTIONS);
  SetRemote(RC::section_parameters_v3, THREE_SECTIONS);
  CompleteFetch();
  // Level 41 now lies in section 3, but the player stays in legendary mode and only the popup flag
  // is set. The language change below leaves that mode at once.
  EXPECT_EQ(Play(), SectionProgressEnum::NO_CHANGE);
  EXPECT_TRUE(IsLegendary());
  EXPECT_TRUE(Prefs::GetBool(NEW_LEVELS_ARRIVED_POPUP));

  DevadLocalization::SetLanguage(DevadLanguage::TURKISH);
  sections.OnLanguageChanged();
  sections.WaitForCurrentSectionLoad({});
  EXPECT_FALSE(IsLegendary());
  EXPECT_FALSE(Prefs::GetBool(LEGENDARY_SECTION_ACTIVE));
  EXPECT_EQ(sections.GetCurrentSectionId(), "3");
}

TEST_F(SectionServiceTest, TheFallbackStandsInUntilTheBundleArrives) {
  const auto& loads = Record<AssetBundleLoadedEvent>();
  auto& reloader =
      static_cast<SectionReloader&>(services.Register<MainSceneReloader>(std::make_unique<SectionReloader>()));
  int plays = 0;
  const auto pressPlay = [&] { sections.SectionBackgroundAndFlowerControl([&] { ++plays; }); };

  bundles.missing = {"section1"};
  StartAt(1);
  const SpritePtr fallback = sections.GetCurrentSectionBg();
  EXPECT_TRUE(fallback);
  EXPECT_EQ(loads.size(), 1u);
  pressPlay();
  EXPECT_EQ(plays, 1);

  bundles.missing.clear();
  // Fetches the bundle outside the section service. The next press then reloads the scene instead
  // of playing, and the one after it plays with the real picture.
  DevadAssetBundleManager::GetAssetBundle<SectionAssetBundle>(
      *this, "section1", [](auto) {}, {}, false);
  Wait(LOAD_SECONDS);
  pressPlay();
  EXPECT_EQ(plays, 1);
  EXPECT_EQ(reloader.reloads, 1);

  pressPlay();
  EXPECT_EQ(plays, 2);
  EXPECT_NE(sections.GetCurrentSectionBg(), fallback);
}

TEST_F(SectionServiceTest, LoadingEndsEvenWithAnUnsafeIdAndNoFallback) {
  const auto& loads = Record<AssetBundleLoadedEvent>();
  bundles.missing = {"section0"};
  // This id would make the bundle name section/../secret, which must not be requested. With
  // section0 missing too, loading still ends with its event, but without a picture.
  SetRemote(RC::section_parameters_v4, R"([{"s":"/../secret","l":10}])");
  StartAt(1);
  EXPECT_EQ(loads.size(), 1u);
  EXPECT_FALSE(sections.GetCurrentSectionBg());
  EXPECT_FALSE(bundles.requested.contains("section/../secret"));
}

}  // namespace
}  // namespace loramel
