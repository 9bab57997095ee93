#pragma once

#include "level/screen/submodule_callbacks.h"

namespace loramel {

struct PlayUIHolder;

// What the buttons around a board do, in a level and in the daily puzzle alike.
class BaseUISubmoduleCallbacks : public SubmoduleCallbacks {
 public:
  using SubmoduleCallbacks::SubmoduleCallbacks;
  virtual ~BaseUISubmoduleCallbacks() = default;

  bool IsExtraWordsFull() const;
  float GetExtraWordsProgress() const;

  // A player who leaves it short of coins may be offered some for a video.
  void OpenShop(const PlayUIHolder& uiHolder);
  void OpenExtraWordPopup(const PlayUIHolder& uiHolder, Action onJarEmptied);
  void OpenSettings();
  // From the settings: leaves the board as it is for the menu.
  virtual void OnHomeButtonClicked();

  virtual void OnShuffleButtonClicked();
  void OnHintButtonClicked();
  void OnSecondHintButtonClicked();
  void OnRewardedButtonClicked();

 protected:
  virtual void OnExtraWordPopupClosed() { ChangeGameState(GameState::IDLE); }

 private:
  // Around a panel that fills the screen. The banner gives way to it, but the board keeps its place.
  void OnPanelOpening();
  void OnPanelClosed();
  void OfferFreeCoins(const PlayUIHolder& uiHolder);
};

}  // namespace loramel
