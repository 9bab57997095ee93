#pragma once

#include "engine/base/signal.h"

namespace loramel {

// Passes each frame, and the application's pause, focus and quit, to objects that are not part of the scene.
// Each list is a `Signal` and follows its rules.
class GameLoop {
 public:
  // The handler is given the frame's scaled time in seconds.
  Subscription Subscribe(const Owner& owner, std::function<void(float)> handler) {
    return _update.Subscribe(owner, std::move(handler));
  }
  // The handler is given true on the way to the background and false on the way back.
  Subscription SubscribeApplicationPause(const Owner& owner, std::function<void(bool)> handler) {
    return _pause.Subscribe(owner, std::move(handler));
  }
  Subscription SubscribeApplicationQuit(const Owner& owner, Action handler) {
    return _quit.Subscribe(owner, std::move(handler));
  }
  Subscription SubscribeApplicationFocusOut(const Owner& owner, Action handler) {
    return _focusOut.Subscribe(owner, std::move(handler));
  }
  Subscription SubscribeApplicationFocusIn(const Owner& owner, Action handler) {
    return _focusIn.Subscribe(owner, std::move(handler));
  }

  void Update(float deltaTime) { _update.Fire(deltaTime); }
  void OnApplicationPause(bool paused) { _pause.Fire(paused); }
  void OnApplicationFocus(bool focused) { (focused ? _focusIn : _focusOut).Fire(); }
  void OnApplicationQuit() { _quit.Fire(); }

 private:
  Signal<float> _update;
  Signal<bool> _pause;
  Signal<> _quit;
  Signal<> _focusOut;
  Signal<> _focusIn;
};

}  // namespace loramel
