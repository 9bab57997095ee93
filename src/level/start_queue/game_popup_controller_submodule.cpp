/*
 * Picks the first available popup from an ordered list, opens it in a routine and reports the end
 * of the sequence. The game state is POPUP from the choice until EndSequence sets it to IDLE. With
 * nothing to show, EndSequence runs at once, within the same call.
 */
#include "level/start_queue/game_popup_controller_submodule.h"

#include "core/prefs/player_prefs_manager.h"
#include "core/services/service_locator.h"
#include "economy/schedule/level_event_service.h"

namespace loramel {
namespace {

constexpr float PAUSE_AFTER_POPUP = 0.25f;

}  // namespace

void GamePopupControllerSubmodule::SetLevelStartPopupActionQueue() {
  // A save that held every word has ended the level already.
  if (_stateHandler.CurrentState() == GameState::LEVEL_END) return;

  for (LevelStartPopup& popup : TakeCandidates()) {
    if (!popup.isAvailable()) continue;
    _stateHandler.ChangeGameState(GameState::POPUP);
    StartRoutine(UntilReset(), ShowPopup(std::move(popup)));
    return;
  }
  EndSequence();
}

std::vector<LevelStartPopup> GamePopupControllerSubmodule::TakeCandidates() const {
  std::vector<LevelStartPopup> candidates;
  const int level = PlayerPrefsManager::GetInt(PlayerPrefKeys::PLAYER_LEVEL);
  if (level != PlayerPrefsManager::GetInt(PlayerPrefKeys::IN_GAME_PUSH_POPUP_LAST_LEVEL)) {
    // The level is marked before its popups are tried, so a second entry skips them even if none
    // was shown.
    PlayerPrefsManager::SetInt(PlayerPrefKeys::IN_GAME_PUSH_POPUP_LAST_LEVEL, level);
    for (const LevelEvent levelEvent : Service<LevelEventService>().GetLevelEvents(level)) {
      if (auto popup = _properties.GetLevelEventPopup(levelEvent)) candidates.push_back(std::move(*popup));
    }
  }
  std::ranges::move(_properties.GetPushPopups(_saveDataExists), std::back_inserter(candidates));
  return candidates;
}

Routine GamePopupControllerSubmodule::ShowPopup(LevelStartPopup popup) {
  co_await NextFrame();
  // Asked again, since a frame has passed since the choice. If the answer is now no, the sequence
  // still ends after the pause.
  if (popup.isAvailable()) {
    // Set before opening, so that a popup that closes at once does not leave the wait hanging.
    _isPopupShowing = true;
    popup.open(UntilReset().WhileAlive([this] { _isPopupShowing = false; }));
    co_await Until([this] { return !_isPopupShowing; });
  }
  co_await Seconds(PAUSE_AFTER_POPUP);
  EndSequence();
}

void GamePopupControllerSubmodule::EndSequence() {
  _stateHandler.ChangeGameState(GameState::IDLE);
  Invoke(_properties.OnPopupSequenceEnd);
}

}  // namespace loramel
