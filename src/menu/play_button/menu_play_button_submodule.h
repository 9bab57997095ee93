#pragma once

#include "core/modules/submodule.h"
#include "menu/play_button/play_button_animation_controller.h"
#include "menu/play_button/play_button_look.h"

namespace loramel {

class DevadButton;
class MenuStateHandler;

// The entry that the button makes after a level, by the kind of the next level. A legendary level takes its kind's
// entry too; being legendary changes only what the button shows.
PlayButtonAnimationController::Entry PlayButtonEntryOf(LevelType levelType);

struct MenuPlayButtonSubmoduleProperties {
  DevadButton& playButton;
  MenuStateHandler& stateHandler;
  std::function<LevelType()> GetLevelType;
  Action SetLevelEndPopupActionQueue;
  Action OnPopupSequenceBegin;
};

// Shows the next level on the play button. After a level the button's entry is the last step of the menu's
// celebration: it starts the pushed popups, or hands the menu back to the player.
class MenuPlayButtonSubmodule final : public Submodule {
 public:
  explicit MenuPlayButtonSubmodule(MenuPlayButtonSubmoduleProperties properties);

  void OnMenuStart(bool levelEnd);
  void OnLevelProgressAnimationEnd();
  void OnPlayButtonClicked();
  void PlayButtonShine();

 private:
  void UpdatePlayButtonText();

  MenuPlayButtonSubmoduleProperties _properties;
  Handle<PlayButtonAnimationController> _view;
  LevelType _levelType = LevelType::NORMAL;
  PlayButtonLook _look;
  // The played level count when the button was last pressed.
  int _pressedAtLevelCount = 0;
};

}  // namespace loramel
