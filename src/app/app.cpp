#include "app/app.h"

#include "app/loader_script.h"
#include "app/main_scene.h"
#include "app/presentation.h"
#include "app/service_locator_initializer.h"
#include "core/services/event_bus.h"
#include "core/services/game_loop.h"
#include "host/host.h"
#include "host/reporting.h"
#include "payloads/platform.h"
#include "platform/account/sign_in_manager.h"

namespace loramel {

App::App(Host& host, const AppOptions& options)
    : _host(host),
      _onError(options.onError),
      _reporter([this](auto... report) { OnError(report...); }),
      _store(host.folders.data),
      _engine(options.randomSeed) {
  SetUpPresentation(_engine);
  if (options.viewport) _engine.scene.SetViewport(*options.viewport);
  try {
    auto& mainScene = RegisterService<MainScene>();
    ServiceLocatorInitializer::InitializeInstant();
    RegisterService<AppOptions>(options);
    Subscribe<QuitRequestedEvent>(*this, [this] { _quitRequested = true; });
    _engine.onSettled.Subscribe(*this, [&mainScene] { mainScene.LoadIfRequested(); });
    _engine.onUpdate.Subscribe(*this, [](float deltaTime) { Service<GameLoop>().Update(deltaTime); });
    Instantiate<LoaderScript>("Scenes/LoadingScene", _engine.scene.Stage());
  } catch (...) {
    _engine.Clear();
    throw;
  }
}

// Screens refer to services, so they go first.
App::~App() { _engine.Clear(); }

void App::Step(float seconds) {
  // The first frame shows the loading screen and nothing more. Whatever the outside services answer, such as the
  // first section's bundle, is taken from the next frame on, behind it. So is the first commit, the costliest one:
  // what the start writes is only its own bookkeeping, which a kill before the second frame leaves to the next start.
  const bool isFirstFrame = Time::Frame() == 0;
  if (!isFirstFrame) Guarded("host", [&] { _host.Update(seconds); });
  _engine.Step(seconds);
  if (!isFirstFrame) _store.CommitFrame();
  if (IsStarted()) {
    Guarded("save notices", [&] {
      const SignInManager* account = FindService<SignInManager>();
      _saveNotices.Update(_store, account && account->IsUploadFailing());
    });
  }
  if (!_startFailure.empty()) Fail("The game cannot start. {}", _startFailure);
}

void App::SetFocused(bool focused) {
  Guarded("focus", [=] { Service<GameLoop>().OnApplicationFocus(focused); });
}

void App::SetPaused(bool paused) {
  Guarded("pause", [=] { Service<GameLoop>().OnApplicationPause(paused); });
}

void App::Quit() {
  Guarded("quit", [] { Service<GameLoop>().OnApplicationQuit(); });
  _store.Flush();
}

bool App::IsStarted() const {
  const auto* mainScene = FindService<MainScene>();
  return mainScene && mainScene->IsLoaded();
}

void App::OnError(Severity severity, std::string_view context, std::string_view message) {
  _host.crashes->Report(severity, context, message);
  if (severity == Severity::UNCAUGHT && !IsStarted() && _startFailure.empty()) {
    _startFailure = message;
  } else {
    Invoke(_onError, severity, context, message);
  }
}

}  // namespace loramel
