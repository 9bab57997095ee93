/*
 * Checks by retain counts which section bundles the collection's shelves hold as the view scrolls,
 * is unloaded or destroyed, or finds a bundle missing. The fixture builds the shelves but does not
 * refresh them, so each test starts the loading with Refresh and then waits for the answers before
 * it counts.
 */
#include "economy/sections/section_service.h"
#include "engine/templates/template_library.h"
#include "menu/collection/collection_shelves.h"
#include "platform/bundles/bundle_assets.h"
#include "support/economy_fixture.h"

namespace loramel {
namespace {

// The collection's shelves of a player who has every flower, in a view one shelf high.
class BundleGateTest : public EconomyFixture {
 protected:
  void SetUp() override {
    PlayerPrefsManager::SetInt(PlayerPrefKeys::PLAYER_LEVEL, 301);
    Wait(1);
    Service<SectionService>().LoaderInit();
    Node& list = Instantiate("Menu/ScrollingList", Stage());
    list.SetHeight(600);
    shelves = list.Add<CollectionShelves>(CollectionPageType::NORMAL);
  }

  static int Retains(int section) {
    return DevadAssetBundleManager::GetRetainCount(SmallSectionBundleName(std::to_string(section)));
  }
  // The journey's sections, as many as the content lists.
  static int LastSection() { return static_cast<int>(Service<SectionService>().GetSectionDataArray().size()); }

  Handle<CollectionShelves> shelves;
};

TEST_F(BundleGateTest, HoldsOnlyWhatIsNearTheView) {
  shelves->Refresh();
  Wait(1);
  EXPECT_EQ(Retains(1), 1);
  EXPECT_EQ(Retains(LastSection()), 0);

  // Position 0 is the far end of the list, so the first section's bundle has to be given back and
  // the last one's taken.
  shelves->GetScrollView().SetNormalizedPosition(0);
  Wait(1);
  shelves->Refresh();
  EXPECT_EQ(Retains(1), 0);
  EXPECT_EQ(Retains(LastSection()), 1);

  shelves->GetNode().Destroy();
  Wait(1);
  EXPECT_EQ(Retains(LastSection()), 0);
}

TEST_F(BundleGateTest, KeepsNoAnswerThatComesTooLate) {
  shelves->Refresh();
  // No time passes between the two calls, so the answers come after the unload; one that was still
  // kept would leave its section's count above 0.
  shelves->UnloadPictures();
  Wait(1);
  for (int section = 1; section <= LastSection(); ++section) EXPECT_EQ(Retains(section), 0) << section;
}

TEST_F(BundleGateTest, AsksAgainForAMissingBundle) {
  bundles.missing = {"section2_small"};
  shelves->Refresh();
  Wait(1);
  EXPECT_EQ(Retains(2), 0);
  EXPECT_EQ(Retains(3), 1);
  // Nobody calls Refresh again: the shelves have to repeat the request for section 2 by themselves
  // within these five seconds.
  bundles.missing.clear();
  Wait(5);
  EXPECT_EQ(Retains(2), 1);
}

}  // namespace
}  // namespace loramel
