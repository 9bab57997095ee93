#pragma once

namespace loramel {

// What a level or a part of the daily puzzle is busy with. The player can swipe and press buttons only in IDLE.
enum class GameState { IDLE, LEVEL_END, LEVEL_START, POPUP, TUTORIAL, ANIMATION };

// Keeps a screen's state and has its submodules switched on and off to match.
//
// Only the start of the next level leaves LEVEL_END, so a popup that closes late cannot bring a finished board back to
// life.
class BaseStateHandler {
 public:
  virtual ~BaseStateHandler() = default;

  GameState CurrentState() const { return _state; }

  void ChangeGameState(GameState state) {
    if (_state == GameState::LEVEL_END && state != GameState::LEVEL_START) return;
    _state = state;
    HandleStateChange();
  }

 private:
  // Also runs when the state is set to what it already was.
  virtual void HandleStateChange() = 0;

  GameState _state = GameState::IDLE;
};

}  // namespace loramel
