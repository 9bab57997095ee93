#pragma once

#include "core/modules/submodule.h"
#include "level/screen/play_ui_holder.h"

namespace loramel {

class BaseUISubmoduleCallbacks;

// The coin counter and the buttons around a board, in a level and in the daily puzzle alike.
//
// It stores nothing: whatever it shows is read from the inventory, the stored settings and the remote values. Presses
// are ignored while it is inactive.
class BaseUISubmodule : public Submodule {
 public:
  BaseUISubmodule(const PlayUIHolder& uiHolder, BaseUISubmoduleCallbacks& callbacks, GameMode gameMode);

  // Once, when the module has all its submodules.
  void EarlyInitialize();
  // Before each way in: the jar may have been emptied elsewhere.
  void EarlyAwake();
  // Before each board is made. A price that is fetched later applies from the next board.
  void StartModule();

  // Also where a hint that the player cannot pay for leads.
  void OnShopButtonClicked();
  // Whatever the state: the jar's tutorial opens it too.
  void OpenExtraWordPopup();

  void OnExtraWordFound();
  // The word's letters have reached the jar.
  void OnExtraWordHit();
  void OnExtraWordFoundAgain() { _uiHolder.extraWordsButtonController->ExtraWordFoundAgainAnimation(); }
  void OnExtraWordsFull() { _uiHolder.extraWordsButtonController->ExtraWordFullAnimation(); }
  void OnHintUsed() { _uiHolder.hintConsumable->UpdateConsumableCount(); }
  void OnSecondHintUsed() { _uiHolder.secondHintConsumable->UpdateConsumableCount(); }

 protected:
  void OnReset() override;
  void UpdateExtraWordsButtonVisibility();

 private:
  void OnPress(DevadButton& button, Action action);
  void ShowExtraWordJar();

  PlayUIHolder _uiHolder;
  BaseUISubmoduleCallbacks& _callbacks;
  GameMode _gameMode;
};

}  // namespace loramel
