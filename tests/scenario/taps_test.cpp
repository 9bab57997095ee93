/*
 * Runs short scripts through the scenario runner and compares the message they fail with against
 * the expected wording. FailureOf turns a thrown Error into text and gives an empty string for a
 * script that runs to its end, so one comparison serves both outcomes. The first test expects no
 * failure; the others walk a table of scripts, each paired with a fragment its message must
 * contain.
 */
#include <gmock/gmock.h>

#include "scenario/scenario.h"

namespace loramel {
namespace {

using testing::HasSubstr;

// It ends in a newline, so a test can append its first command straight after it.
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

// The first script differs from the passing one above in waiting for the node instead of the
// popup: the button exists before the popup has finished opening.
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
      // The level waits, made but faded out, behind the home page.
      {"quiet\npref PLAYER_LEVEL 20\nstart\ntap GameModule/shopButton",
       "it is hidden by the canvas group of Stage/MainScene/modules/GameModule, and nothing there takes a press"},
  };
  // The script is printed on failure, because all cases share this line.
  for (const auto& [lines, reason] : cases) EXPECT_THAT(FailureOf(lines), HasSubstr(reason)) << lines;
}

// The ":8:" is the script line of the failing command: the expectation is the eighth line,
// counting "quiet" as the first.
TEST(ScenarioTaps, AnExpectationThatHoldsAfterAllSaysWhatItSaw) {
  const std::pair<std::string, std::string> cases[] = {
      {"quiet\npref PLAYER_LEVEL 27\nstart\nawait tap settingsButton\nawait tap languageButton\n"
       "await popup LanguagePopup\ntap LanguagePopup/closeButton\nexpect no popup LanguagePopup",
       ":8: expect no popup LanguagePopup: it is so after all: LanguagePopup is still closing, and the top popup is "
       "SettingsPanel"},
      {"quiet\npref PLAYER_LEVEL 27\nstart\nexpect no popup none", "it is so after all: no popup is open"},
      {"quiet\npref PLAYER_LEVEL 27\nstart\nexpect no pref PLAYER_LEVEL 27", "it is so after all: it is 27"},
      {"quiet\npref PLAYER_LEVEL 27\nstart\nexpect no pressable playButton", "it is so after all: a press at ("},
  };
  for (const auto& [lines, message] : cases) EXPECT_THAT(FailureOf(lines), HasSubstr(message)) << lines;
}

}  // namespace
}  // namespace loramel
