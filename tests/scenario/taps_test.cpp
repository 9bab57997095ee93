#include <gmock/gmock.h>

#include "scenario/scenario.h"

namespace loramel {
namespace {

using testing::HasSubstr;

constexpr std::string_view IN_A_LEVEL = R"(
quiet
pref PLAYER_LEVEL 20
pref COIN 10
start
await tap playButton
await board
)";

std::string FailureOf(std::string_view lines) {
  try {
    Scenario(true).Run("taps", lines);
  } catch (const Error& error) {
    return error.what();
  }
  return "";
}

TEST(ScenarioTaps, AnAwaitedPopupTakesTheTapThatFollows) {
  EXPECT_EQ(FailureOf(fmt::format("{}tap GameModule/shopButton\nawait popup ShopPanel\ntap ShopPanel/closeButton\n"
                                  "await popup ShopFreeCoinPopup\ntap ShopFreeCoinPopup/confirmButton\n",
                                  IN_A_LEVEL)),
            "");
}

TEST(ScenarioTaps, ARefusedTapSaysWhetherTheNodeIsLockedCoveredOrOffTheScreen) {
  const std::pair<std::string, std::string> cases[] = {
      // While it opens.
      {fmt::format("{}tap GameModule/shopButton\nawait popup ShopPanel\ntap ShopPanel/closeButton\n"
                   "await node ShopFreeCoinPopup/confirmButton\ntap ShopFreeCoinPopup/confirmButton",
                   IN_A_LEVEL),
       "it is locked by the canvas group of Stage/MainScene/popups/popupHolderWithSafeArea/ShopFreeCoinPopup"},
      {fmt::format("{}tap GameModule/shopButton\nawait popup ShopPanel\ntap GameModule/shopButton", IN_A_LEVEL),
       "it is covered: a press there meets "},
      {"quiet\npref PLAYER_LEVEL 18\nstart\nawait pressable playButton\ndrag playButton 250 0\nwait 1\ntap playButton",
       "it is off the screen, at ("},
  };
  for (const auto& [lines, reason] : cases) EXPECT_THAT(FailureOf(lines), HasSubstr(reason)) << lines;
}

}  // namespace
}  // namespace loramel
