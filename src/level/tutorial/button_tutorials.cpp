#include "level/tutorial/button_tutorials.h"

#include "core/popups/popup_manager.h"
#include "core/prefs/player_prefs_manager.h"
#include "popups/tutorial/tutorial_panel.h"

namespace loramel {
namespace {

constexpr float BOOSTER_BALLOON_OFFSET = 270;
constexpr float JAR_BALLOON_OFFSET = 250;
// Left between the risen board and what stands above it.
constexpr float GAP_BELOW_THEME = 12;

// Where the theme stands apart, the board may rise to it and the tap-to-continue line stands above it. Where the
// theme rides on the board's list, both may rise only as far as the header, and the line stands over the balloon.
void GiveRoom(TutorialPanelProperties& properties, const LessonRoom& room) {
  if (!room.board || !room.letters || !room.theme) return;
  properties.makeRoomIn = room.board;
  properties.keepClear = room.letters;
  const bool themeRides = room.theme->IsUnder(*room.board);
  if (themeRides && !room.header) return;
  const float ceiling = (themeRides ? room.header : room.theme)->WorldBounds().min.y;
  properties.roomTop = themeRides ? room.theme : room.board;
  properties.roomAbove = std::max(ceiling - properties.roomTop->WorldBounds().max.y - GAP_BELOW_THEME, 0.0f);
  if (themeRides) {
    properties.tapToContinueOverBalloon = true;
  } else {
    properties.tapToContinueAbove = room.theme;
  }
}

void Show(TutorialPanelProperties properties, ButtonTutorialEnd onEnd) {
  const auto wasPressed = std::make_shared<bool>(false);
  properties.targetButtonClickAction = [wasPressed] { *wasPressed = true; };
  OpenPopup<TutorialPanel>(std::move(properties), [wasPressed, onEnd = std::move(onEnd)] { onEnd(*wasPressed); });
}

}  // namespace

void ShowBoosterTutorial(DevadButton& button, std::string_view textKey, const LessonRoom& room,
                         ButtonTutorialEnd onEnd) {
  auto properties = ButtonTutorial(button, textKey, BalloonPlacement::UP, BOOSTER_BALLOON_OFFSET);
  GiveRoom(properties, room);
  Show(std::move(properties), std::move(onEnd));
}

void ShowExtraWordTutorial(DevadButton& extraWordsButton, ButtonTutorialEnd onEnd, const LessonRoom& room) {
  extraWordsButton.GetNode().SetActive(true);
  PlayerPrefsManager::SetBool(PlayerPrefKeys::EXTRA_WORD_TUTORIAL, true);
  auto properties =
      ButtonTutorial(extraWordsButton, "extraWordTutorialText", BalloonPlacement::DOWN, JAR_BALLOON_OFFSET);
  properties.isFadePanelButtonEnable = true;
  properties.smallGlow = true;
  GiveRoom(properties, room);
  Show(std::move(properties), std::move(onEnd));
}

}  // namespace loramel
