/*
 * Picks the tutorial that a settled level still owes the player and runs it. ShowTutorials checks
 * stored flags in a fixed order, the hard swipe first and the extra word second, and the end of
 * the hard swipe leads back into it for the next check. Swipe and word events pass through to the
 * hard swipe controller while there is one. The level's words must have arrived through
 * OnLevelCreated beforehand, because the controller is given them when it opens.
 */
#include "daily/tutorial/daily_tutorial_submodule.h"

#include "core/prefs/player_prefs_manager.h"
#include "engine/templates/template_library.h"
#include "level/tutorial/button_tutorials.h"

namespace loramel {
namespace {

using enum PlayerPrefKeys;

constexpr float EXTRA_WORD_TUTORIAL_DELAY = 0.3f;
constexpr float MAX_HIGHLIGHT_WIDTH = 170;

}  // namespace

void DailyTutorialSubmodule::ShowTutorials() {
  if (_properties.stateHandler.CurrentState() == GameState::LEVEL_END) return;
  // Returns at once, so the later checks wait until OnHardSwipeTutorialEnded calls this method
  // again.
  if (!PlayerPrefsManager::GetBool(DAILY_HARD_SWIPE_TUTORIAL)) return OpenHardSwipeTutorial();
  // The jar is explained only once the player has found at least one extra word.
  if (!PlayerPrefsManager::GetBool(EXTRA_WORD_TUTORIAL) && PlayerPrefsManager::GetInt(EXTRA_WORD_TOTAL_COUNT) > 0) {
    return OfferExtraWordTutorial(EXTRA_WORD_TUTORIAL_DELAY);
  }
  _properties.OnLevelEntryComplete();
}

void DailyTutorialSubmodule::OnSwipeStarted() {
  if (_hardSwipeTutorialController) _hardSwipeTutorialController->OnSwipeStarted();
}

void DailyTutorialSubmodule::OnSwipeEnded() {
  if (_hardSwipeTutorialController) _hardSwipeTutorialController->OnSwipeEnded();
}

void DailyTutorialSubmodule::OnWordFound() {
  if (_hardSwipeTutorialController) _hardSwipeTutorialController->OnWordFound();
}

void DailyTutorialSubmodule::OnReset() {
  if (_hardSwipeTutorialController) _hardSwipeTutorialController->GetNode().Destroy();
}

void DailyTutorialSubmodule::OpenHardSwipeTutorial() {
  const DailyComponentHolder& screen = _properties.components;
  HardSwipeTutorialProperties properties{
      .allWords = _words,
      .headerShineAnimationController = screen.levelInfoHeaderShineAnimationController,
      .previewHolderRectTransform = screen.wordPreview,
  };
  properties.OnTutorialStarted = _properties.OnHardSwipeStarted;
  properties.OnTutorialEnded = [this] { OnHardSwipeTutorialEnded(); };
  properties.levelInfoHolderRectTransform = screen.wordDisplayBgRectTransform;

  _hardSwipeTutorialController = Instantiate<HardSwipeTutorialController>(HardSwipeTutorialController::TEMPLATE,
                                                                          *screen.wholeScreenHolderRectTransform);
  _hardSwipeTutorialController->InitializeTutorial(properties, /*withShine=*/true, MAX_HIGHLIGHT_WIDTH);
}

void DailyTutorialSubmodule::OnHardSwipeTutorialEnded() {
  // Must be stored before ShowTutorials runs below, which would otherwise find the flag unset and
  // open the same tutorial again.
  PlayerPrefsManager::SetBool(DAILY_HARD_SWIPE_TUTORIAL, true);
  _properties.OnHardSwipeEnded();
  ShowTutorials();
}

// Never at once, since the swipe that has led to it may still be in the middle of its word.
void DailyTutorialSubmodule::OfferExtraWordTutorial(float delay) {
  Delay(UntilReset(), delay, [this] {
    // Checked when the delay is over, not when the offer is made, since the state may have changed
    // meanwhile. Of two pending offers, the first moves the state to TUTORIAL, so the second finds
    // the board busy and lapses.
    const bool isBusy = _properties.stateHandler.CurrentState() != GameState::IDLE || _hardSwipeTutorialController;
    if (!isBusy && !PlayerPrefsManager::GetBool(EXTRA_WORD_TUTORIAL)) OpenExtraWordTutorial();
  });
}

void DailyTutorialSubmodule::OpenExtraWordTutorial() {
  _properties.OnTutorialOpened();
  _properties.stateHandler.ChangeGameState(GameState::TUTORIAL);
  ShowExtraWordTutorial(_properties.extraWordsButton,
                        UntilReset().WhileAlive([this](bool wasPressed) { OnExtraWordTutorialEnd(wasPressed); }));
}

// The jar's popup gives the board back itself, when it closes.
void DailyTutorialSubmodule::OnExtraWordTutorialEnd(bool wasPressed) {
  // After a press the state stays TUTORIAL while the popup is open; without one, nothing else
  // would hand the board back, so it happens below.
  if (wasPressed) return _properties.OpenExtraWordPopup();
  _properties.stateHandler.ChangeGameState(GameState::IDLE);
}

}  // namespace loramel
