#pragma once

#include "core/modules/submodule.h"
#include "level/rewarded_offer/in_game_rewarded_button.h"
#include "level/screen/game_state.h"
#include "level/screen/play_ui_holder.h"
#include "payloads/game_modes.h"
#include "payloads/reward_info.h"

namespace loramel {

// Offers a player who is short of coins a gift for a video, near the end of some levels and daily parts.
//
// The offer comes at most once in a level, even if that is entered again. Its time runs only while this is active.
class InGameRewardedSubmodule final : public Submodule {
 public:
  InGameRewardedSubmodule(const PlayUIHolder& uiHolder, BaseStateHandler& stateHandler);

  // Draws whether this level has the offer, and with how many words left it comes.
  void OnLevelCreated(GameMode mode);
  void OnWordFound(int wordLeft);
  void OnRewardedButtonClicked();
  void OnLevelEnd() { Disappear(); }

 private:
  void OnReset() override;

  bool IsOfferAllowed() const;
  void Appear();
  void CountDown(float deltaTime);
  void Disappear();
  void ShowClaim(const Rewards& rewards);

  PlayUIHolder _uiHolder;
  BaseStateHandler& _stateHandler;
  Handle<InGameRewardedButton> _button;

  GameMode _gameMode = GameMode::NORMAL;
  bool _inGameRewardedActive = false;
  int _wordCountThreshold = 0;
  float _totalDuration = 0;
  float _secondsLeft = 0;
  Scope _whileShown;
};

}  // namespace loramel
