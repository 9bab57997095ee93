#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/render/decode_thread.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "platform/bundles/asset_bundle_manager.h"
#include "platform/bundles/bundle_assets.h"
#include "scenario/scenario.h"
#include "scenario/screen_reader.h"

namespace loramel {
namespace {

constexpr int SECTIONS_AT_MOST = 40;
constexpr auto REAL_FRAME = std::chrono::microseconds(1'000'000 / 60);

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

// Drawing a picture that is still being decoded beside the game waits for it, so a flower is shown only once its
// picture is ready, and the page still has every flower in view soon after it arrives.
TEST(CollectionPageTest, ShowsAFlowerOnlyOnceItsPictureIsDecoded) {
  Scenario scenario;
  scenario.Run("menu", "quiet\npref PLAYER_LEVEL 300\npref COLLECTION_LAST_CLAIMED_PROGESS 100\nstart\nsettle");
  const DecodeThread decoder;
  int framesThatWouldWait = 0;
  scenario.game.aroundFrame = [&](const Action& step) {
    step();
    // The workers decode in real time, so the frames keep a real game's pace, whatever the machine's load.
    std::this_thread::sleep_for(REAL_FRAME);
    for (const Node* node : FindActiveNodes("flowerTab/flowerImage")) {
      const SpritePtr& sprite = node->Get<Image>()->GetSprite();
      if (sprite && sprite->texture && sprite->texture->IsDecoding()) ++framesThatWouldWait;
    }
  };

  scenario.Run("by the bar",
               "tap collectionButton\nawait picture flowerTab/flower5/flowerImage section6_small/finalFlowerSprite");
  EXPECT_EQ(framesThatWouldWait, 0);
}

}  // namespace
}  // namespace loramel
