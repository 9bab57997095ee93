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

// The first commit waits for the second frame. A kill in between loses only what the start itself wrote, which the
// next start writes again; what was saved before is kept.
TEST(LoadingTest, TheFirstFrameLeavesItsCommitToTheNextAndLosesNothingSavedBefore) {
  Scenario computer(true);
  computer.Run("kill after one frame",
               "pref COIN 30\n"
               "launch\n"
               "kill\n"
               "expect pref COIN 30\n"
               "expect pref APP_OPEN_COUNT 0");
  computer.Run("kill after two frames",
               "launch\n"
               "wait 0.02\n"
               "kill\n"
               "expect pref COIN 30\n"
               "expect pref APP_OPEN_COUNT 1");
  computer.Run("start again", "start\nexpect pref APP_OPEN_COUNT 2\nexpect pref COIN 30");
}

}  // namespace
}  // namespace loramel
