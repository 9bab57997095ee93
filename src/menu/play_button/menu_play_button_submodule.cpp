#include "menu/play_button/menu_play_button_submodule.h"

#include "core/localization/devad_localization.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/services/event_bus.h"
#include "core/ui/devad_button.h"
#include "economy/sections/section_service.h"
#include "menu/menu_state_handler.h"
#include "menu/play_button/play_button_animation_controller.h"
#include "payloads/feedback.h"

namespace loramel {
namespace {

// Goes up by one with every level played, in either mode.
int PlayedLevelCount() {
  return PlayerPrefsManager::GetInt(PlayerPrefKeys::PLAYER_LEVEL) +
         PlayerPrefsManager::GetInt(PlayerPrefKeys::LEGENDARY_PLAYER_LEVEL);
}

}  // namespace

PlayButtonAnimationController::Entry PlayButtonEntryOf(LevelType levelType) {
  switch (levelType) {
    case LevelType::NORMAL: return &PlayButtonAnimationController::AnimatePlayButtonIn;
    case LevelType::HARD:
    case LevelType::BONUS: return &PlayButtonAnimationController::AnimatePlayButtonInWithExtra;
    case LevelType::OPPOSITE:
    case LevelType::WINDY:
    case LevelType::HINT_ATTACK:
    case LevelType::WORDLE:
    case LevelType::KEY_WORD: break;
  }
  return &PlayButtonAnimationController::AnimatePlayButtonWithBorder;
}

MenuPlayButtonSubmodule::MenuPlayButtonSubmodule(MenuPlayButtonSubmoduleProperties properties)
    : _properties(std::move(properties)),
      _view(_properties.playButton.GetNode().Add<PlayButtonAnimationController>()) {}

void MenuPlayButtonSubmodule::OnMenuStart(bool levelEnd) {
  _levelType = _properties.GetLevelType();
  const bool isLegendary = Service<SectionService>().GetProgressMode() == ProgressMode::LEGENDARY;
  _look = PlayButtonLook::Of(_levelType, isLegendary);
  if (levelEnd) {
    // The button grows with the level that the player pressed it for. A level that was not begun from it, as the
    // opening levels, which follow each other, are not, leaves a label that the player never saw, so the next level
    // is written at once.
    if (_pressedAtLevelCount != PlayedLevelCount() - 1) UpdatePlayButtonText();
    return;
  }
  _view->SetInitialState(_look);
  UpdatePlayButtonText();
}

void MenuPlayButtonSubmodule::OnLevelProgressAnimationEnd() {
  _properties.SetLevelEndPopupActionQueue();
  // The button grows with the level just played, where it showed that, and changes to the next as it lands.
  _properties.playButton.text->SetEdgeColor(_look.edge);
  const auto onLanded = [this] {
    UpdatePlayButtonText();
    _properties.OnPopupSequenceBegin();
  };
  const auto onComplete = [this] {
    Fire<SetMusicToDefaultEvent>();
    _properties.stateHandler.ChangeMenuStateToIdleAfterPlayButtonAnimation();
  };
  (_view.Get()->*PlayButtonEntryOf(_levelType))(_look, onLanded, onComplete);
}

void MenuPlayButtonSubmodule::OnPlayButtonClicked() {
  // An entry that is cut short does not get to bring the music back up.
  if (_properties.stateHandler.GetMenuState() == MenuState::PLAY_BUTTON) Fire<SetMusicToDefaultEvent>();
  _view->OnPlayButtonClicked();
  UpdatePlayButtonText();
  _pressedAtLevelCount = PlayedLevelCount();
}

void MenuPlayButtonSubmodule::PlayButtonShine() { _view->AnimateButtonShineForClaim(); }

void MenuPlayButtonSubmodule::UpdatePlayButtonText() {
  Text& text = *_properties.playButton.text;
  text.SetEdgeColor(_look.edge);
  text.SetMaxFontSize(_look.maxFontSize);
  text.SetText(Localize(_look.textKey, PlayerPrefsManager::GetInt(PlayerPrefKeys::PLAYER_LEVEL)));
}

}  // namespace loramel
