#include <gmock/gmock.h>

#include "platform/bundles/asset_bundle_manager.h"
#include "scenario/scenario.h"
#include "support/economy_fixture.h"

namespace loramel {
namespace {

// Neither the remote values nor the section's own pictures ever come: the bar still decides when the game goes on,
// and the player sees the stand-in flower with the shipped balances.
TEST(LoadingTest, GoesOnTwoSecondsAfterTheBarWithNoAnswerAndNoBundle) {
  Scenario computer(true);
  computer.Run("launch", "service remoteConfig silent\npref PLAYER_LEVEL 5\nlaunch");
  DetachedHost& host = computer.game.GetHost();
  auto withholding = std::make_unique<WithholdingBundleStore>(std::move(host.bundles));
  withholding->missing = {"section1"};
  const WithholdingBundleStore& bundles = *withholding;
  host.bundles = std::move(withholding);

  computer.Run("loading",
               "tolerate \"Defaulting to fallback\"\n"
               "await text \"99%\"\n"
               "wait 1.9\n"
               "expect node LoadingScene\n"
               "await 0.5 no node LoadingScene\n"
               "await node homeFlower\n"
               "expect picture homeFlower/flowerImage section0/flowerStage1\n"
               "expect pref COIN 200\n"
               "expect pref HINT 3\n"
               "expect pref SECOND_HINT 3");
  EXPECT_TRUE(bundles.requested.contains("section1"));
}

// The first frame is the loading screen alone. The stand-in section's bundle, which is asked for at once, is read
// behind it.
TEST(LoadingTest, TheFirstFrameLeavesTheOutsideServicesForLater) {
  Scenario computer(true);
  computer.Run("launch", "launch");
  EXPECT_FALSE(DevadAssetBundleManager::IsCached("section0"));
  computer.Run("next frame", "wait 0.02");
  EXPECT_TRUE(DevadAssetBundleManager::IsCached("section0"));
}

}  // namespace
}  // namespace loramel
