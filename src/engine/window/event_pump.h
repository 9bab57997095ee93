#pragma once

#include "engine/base/signal.h"

union SDL_Event;

namespace loramel {

class Window;

// Carries the desktop's events to the current `Input` and `Scene`, and reports what happens to the window.
class EventPump {
 public:
  explicit EventPump(const Window& window);

  // Handles everything that is queued. When nothing is, it first waits that long for something to come.
  void Pump(float patienceSeconds);

  // The window was closed, or SIGINT or SIGTERM arrived.
  bool IsQuitRequested() const { return _quitRequested; }
  void RequestQuit() { _quitRequested = true; }
  bool IsMinimized() const { return _minimized; }

  Signal<bool> onFocusChanged;
  Signal<bool> onMinimizedChanged;

 private:
  void Handle(const SDL_Event& event);
  void HandleWindow(int change);
  void HandleKey(int key, int modifiers);
  void SetFocused(bool focused);
  void SetMinimized(bool minimized);

  const Window& _window;
  bool _quitRequested = false;
  bool _focused = true;
  bool _minimized = false;
};

}  // namespace loramel
