#pragma once

#include <optional>

#include "app/save_notices.h"
#include "core/services/service_locator.h"
#include "engine/engine.h"
#include "engine/store/preference_store.h"

namespace loramel {

class Host;

struct AppOptions {
  uint32_t randomSeed = 0;
  // Lets F12 open the debug panel.
  bool debug = false;
  // Hears what the crash reporter hears.
  ErrorReporter::Sink onError;
  // The window's, in pixels, so that the loading screen is laid out and its pictures decoded for it from the start.
  std::optional<Vec2Int> viewport;
};

// One run of the game, from the loading screen until it is destroyed.
//
// The outside world comes in through the host and the current `WallClock`, time through `Step` and the player through
// the current `Input`, so a window's loop and a test drive it alike. Destroying it without `Quit` is a kill.
class App : public Owner {
 public:
  // Throws a message for the player when the data folder or the resources cannot be used.
  App(Host& host, const AppOptions& options);
  ~App();

  // Throws when start-up has failed, since no later frame could get past the loading screen.
  void Step(float seconds);

  void SetFocused(bool focused);
  void SetPaused(bool paused);
  // Tells the game that the run ends, and makes everything durable.
  void Quit();

  // False while the loading screen shows.
  bool IsStarted() const;
  // The game itself wants the run to end. Whoever steps it should stop and call `Quit`.
  bool IsQuitRequested() const { return _quitRequested; }

 private:
  void OnError(Severity severity, std::string_view context, std::string_view message);

  Host& _host;
  ErrorReporter::Sink _onError;
  std::string _startFailure;
  bool _quitRequested = false;
  ErrorReporter _reporter;
  PreferenceStore _store;
  Engine _engine;
  ServiceLocator _services;
  SaveNotices _saveNotices;
};

}  // namespace loramel
