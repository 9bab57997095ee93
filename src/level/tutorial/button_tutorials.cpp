#include "level/tutorial/button_tutorials.h"

#include "core/popups/popup_manager.h"
#include "core/prefs/player_prefs_manager.h"
#include "popups/tutorial/tutorial_panel.h"

namespace loramel {
namespace {

constexpr float BOOSTER_BALLOON_OFFSET = 270;
constexpr float JAR_BALLOON_OFFSET = 250;

void Show(TutorialPanelProperties properties, ButtonTutorialEnd onEnd) {
  const auto wasPressed = std::make_shared<bool>(false);
  properties.targetButtonClickAction = [wasPressed] { *wasPressed = true; };
  OpenPopup<TutorialPanel>(std::move(properties), [wasPressed, onEnd = std::move(onEnd)] { onEnd(*wasPressed); });
}

}  // namespace

void ShowBoosterTutorial(DevadButton& button, std::string_view textKey, ButtonTutorialEnd onEnd) {
  Show(ButtonTutorial(button, textKey, BalloonPlacement::UP, BOOSTER_BALLOON_OFFSET), std::move(onEnd));
}

void ShowExtraWordTutorial(DevadButton& extraWordsButton, ButtonTutorialEnd onEnd) {
  extraWordsButton.GetNode().SetActive(true);
  PlayerPrefsManager::SetBool(PlayerPrefKeys::EXTRA_WORD_TUTORIAL, true);
  auto properties =
      ButtonTutorial(extraWordsButton, "extraWordTutorialText", BalloonPlacement::DOWN, JAR_BALLOON_OFFSET);
  properties.isFadePanelButtonEnable = true;
  properties.smallGlow = true;
  Show(std::move(properties), std::move(onEnd));
}

}  // namespace loramel
