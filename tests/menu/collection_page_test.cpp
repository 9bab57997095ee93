#include <gmock/gmock.h>

#include "platform/bundles/asset_bundle_manager.h"
#include "platform/bundles/bundle_assets.h"
#include "scenario/scenario.h"

namespace loramel {
namespace {

constexpr int SECTIONS_AT_MOST = 40;

// The small section bundles that anything holds: the collection's flowers and the explore page's sections.
int SmallSectionBundlesHeld() {
  int held = 0;
  for (int section = 1; section <= SECTIONS_AT_MOST; ++section) {
    held += DevadAssetBundleManager::GetRetainCount(SmallSectionBundleName(std::to_string(section)));
  }
  return held;
}

// The flowers' pictures come from their sections' bundles, which the collection holds only while the player is on it,
// however the player gets there. Its reward track has nothing to give, so that no claim covers it.
TEST(CollectionPageTest, HoldsItsFlowersBundlesOnlyWhileItIsThePlayersPage) {
  Scenario scenario;
  scenario.Run("menu", "quiet\npref PLAYER_LEVEL 300\npref COLLECTION_LAST_CLAIMED_PROGESS 100\nstart\nsettle");
  const int elsewhere = SmallSectionBundlesHeld();

  scenario.Run("by the bar", "tap collectionButton\nwait 1");
  const int onTheCollection = SmallSectionBundlesHeld();
  EXPECT_GE(onTheCollection, elsewhere + 6);
  scenario.Run("shown", "expect picture flowerTab/flower11/flowerImage section12_small/finalFlowerSprite");

  scenario.Run("home", "tap homeButton\nwait 1\nexpect pressable playButton");
  EXPECT_EQ(SmallSectionBundlesHeld(), elsewhere);

  scenario.Run("by a drag", "hold playButton 250 0\nrelease\nwait 1\nexpect pressable homeButton");
  EXPECT_EQ(SmallSectionBundlesHeld(), onTheCollection);

  scenario.Run("to a level and back", "tap homeButton\nplay 1\nsettle");
  EXPECT_EQ(SmallSectionBundlesHeld(), elsewhere);
}

}  // namespace
}  // namespace loramel
