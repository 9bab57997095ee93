/*
 * Runs the game frame by frame on a detached host. Launch writes the settings, builds the host and
 * then the app, and Kill takes both down again. Waiting and pointer moves all pass through Step,
 * which moves the clock, runs one frame and then throws what the game left uncaught. Changes to
 * `world` reach a running game through ApplyWorld.
 */
#include "scenario/game_driver.h"

namespace loramel {
namespace {

using namespace std::chrono;

// A Monday.
constexpr auto FIRST_MORNING = sys_days(year(2027) / 3 / 1) + hours(9);
constexpr float START_PATIENCE_SECONDS = 60;
constexpr float TAP_SECONDS = 0.05f;

}  // namespace

GameDriver::GameDriver() : clock(FIRST_MORNING) {}

void GameDriver::Launch() {
  if (IsRunning()) Fail("the game is already running");
  const auto settingsFile = Folders::Under(DataFolder()).settingsFile;
  // The settings must be on disk first, because the host is built from what is loaded back from
  // this file.
  WriteFileAtomically(settingsFile, world.settings.dump());
  _host = std::make_unique<DetachedHost>(DataFolder(), Settings::Load(settingsFile), std::exchange(world.shortcut, {}));
  // This call prepares the host before the app is built on it. The second one finds the app there
  // and so sets the viewport too.
  ApplyWorld();
  // The handler only collects. Throwing waits for ThrowUncaught, when the frame is over.
  const auto note = [this](Severity severity, std::string_view context, std::string_view message) {
    (severity == Severity::UNCAUGHT ? _uncaught : recovered).push_back(fmt::format("{}: {}", context, message));
  };
  _app = std::make_unique<App>(
      *_host,
      AppOptions{.randomSeed = ++_launchCount, .debug = world.debug, .onError = note, .viewport = world.windowSize});
  ApplyWorld();
  Step();
}

void GameDriver::Start() {
  // After a bare Launch the game runs but has not started, so only the wait remains. With a
  // started game, Launch fails.
  if (!IsRunning() || _app->IsStarted()) Launch();
  if (!WaitUntil([this] { return _app->IsStarted(); }, START_PATIENCE_SECONDS)) Fail("the game is stuck loading");
}

void GameDriver::Quit() {
  GetApp().Quit();
  Kill();
}

void GameDriver::Kill() {
  GetApp();
  // The app was given a reference to the host, so it has to go first.
  _app.reset();
  _host.reset();
  ThrowUncaught();
}

App& GameDriver::GetApp() const {
  if (!_app) Fail("the game is not running");
  return *_app;
}

DetachedHost& GameDriver::GetHost() const {
  GetApp();
  return *_host;
}

void GameDriver::ApplyWorld() {
  if (!_host) return;
  _host->GetDevice().info.locale = world.locale;
  _host->GetDevice().isOnline = world.online;
  for (const auto& [key, value] : world.remoteValues) _host->GetRemoteConfig().overrides.Set(key, value);
  for (const auto& [name, link] : world.links) _host->links.Named(name).Set(link.first, link.second);
  if (_app) Scene::Get().SetViewport(world.windowSize);
}

void GameDriver::WithStore(const Action& use) const {
  std::optional<PreferenceStore> opened;
  // With no store open, a temporary one lives until this method returns. A store that the running
  // game holds is used as it is and stays open.
  if (!PreferenceStore::TryGet()) opened.emplace(Folders::Under(DataFolder()).data);
  use();
  PreferenceStore::Get().CommitFrame();
}

void GameDriver::Step() {
  // The clock moves before the frame, so the frame already sees the new time.
  clock.Advance(round<microseconds>(duration<double>(FRAME_SECONDS)));
  const Action step = [this] { GetApp().Step(FRAME_SECONDS); };
  aroundFrame ? aroundFrame(step) : step();
  ThrowUncaught();
}

void GameDriver::ThrowUncaught() {
  // The list is emptied as it is thrown, so an old error cannot fail a later frame. Only the first
  // one is named.
  if (!_uncaught.empty()) Fail("uncaught error in {}", std::exchange(_uncaught, {}).front());
}

void GameDriver::Wait(float seconds) {
  for (int frame = RoundToInt(seconds / FRAME_SECONDS); frame > 0; --frame) Step();
}

bool GameDriver::WaitUntil(const std::function<bool()>& condition, float patienceSeconds) {
  // The condition is tested before any frame runs. A patience of 0.5 s allows 30 frames and 31
  // tests; a patience of 0 allows one test and no frame.
  for (int frame = RoundToInt(patienceSeconds / FRAME_SECONDS); !condition(); --frame) {
    if (frame == 0) return false;
    Step();
  }
  return true;
}

bool GameDriver::Tap(Vec2 position) {
  GetApp();
  const Control* pressed = Input::ControlAt(position);
  PressAndMove(position, position, TAP_SECONDS);
  // This is looked up before the release, since the click may change the screen. The old pointer
  // is only compared, never followed, so the control may be gone by now.
  const bool stays = Input::ControlAt(position) == pressed;
  Release();
  return stays;
}

void GameDriver::PressAndMove(Vec2 from, Vec2 to, float seconds) {
  GetApp();
  Input::Get().Press(from);
  Step();
  // A tap's 0.05 s makes 3 frames after the one that pressed. Even 0 seconds gets one move, so the
  // pointer does reach `to`.
  const int frames = std::max(1, RoundToInt(seconds / FRAME_SECONDS));
  for (int frame = 1; frame <= frames; ++frame) {
    Input::Get().MoveTo(Lerp(from, to, static_cast<float>(frame) / frames));
    Step();
  }
}

void GameDriver::Release() {
  GetApp();
  Input::Get().Release(Input::GetPointer().position);
  Step();
}

void GameDriver::Drag(Vec2 from, Vec2 to, float seconds) {
  PressAndMove(from, to, seconds);
  Release();
}

}  // namespace loramel
