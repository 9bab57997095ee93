#pragma once

#include <functional>

#include "core/modules/submodule.h"
#include "daily/daily_holders.h"
#include "level/screen/game_state.h"
#include "level/tutorial/hard_swipe_tutorial_controller.h"

namespace loramel {

struct DailyTutorialSubmoduleProperties {
  const DailyComponentHolder& components;
  DevadButton& extraWordsButton;
  BaseStateHandler& stateHandler;

  std::function<void(const Word&)> OnHardSwipeStarted;
  Action OnHardSwipeEnded;
  Action OnTutorialOpened;
  Action OpenExtraWordPopup;
  // No tutorial stands between the player and this part any more.
  Action OnLevelEntryComplete;
};

// The daily screen's two tutorials: the hand that shows how a word fills its gap in the player's first quote, and the
// jar's, unless a level has shown that already.
class DailyTutorialSubmodule final : public Submodule {
 public:
  explicit DailyTutorialSubmodule(DailyTutorialSubmoduleProperties properties) : _properties(std::move(properties)) {}

  void OnLevelCreated(const Words& words) { _words = words; }
  // A part has come to rest on the screen.
  void ShowTutorials();
  // It is passed over while the player is busy with anything but the board.
  void OfferExtraWordTutorial(float delay = 0);

  void OnSwipeStarted();
  void OnSwipeEnded();
  void OnWordFound();

 private:
  void OnReset() override;
  void OpenHardSwipeTutorial();
  void OnHardSwipeTutorialEnded();
  void OpenExtraWordTutorial();
  void OnExtraWordTutorialEnd(bool wasPressed);

  DailyTutorialSubmoduleProperties _properties;
  Handle<HardSwipeTutorialController> _hardSwipeTutorialController;
  Words _words;
};

}  // namespace loramel
