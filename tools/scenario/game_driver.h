#pragma once

#include <map>
#include <memory>

#include "app/app.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/wall_clock.h"
#include "host/detached_host.h"

namespace loramel {

// The real game on a fresh data folder, with a hand-stepped clock in UTC and a pointer that a test moves.
// It can be started, ended and started again. An uncaught error in the game is thrown out of the frame that met it.
class GameDriver {
 public:
  static constexpr float FRAME_SECONDS = 1 / 60.0f;

  // The world around the game. It lasts through restarts; call `ApplyWorld` after changing it in a running game.
  struct World {
    std::string locale = "en";
    bool online = true;
    bool debug = false;
    Vec2Int windowSize{594, 1056};
    // For the next start only.
    std::string shortcut;
    Json settings = Json::object();
    std::map<std::string, std::string> remoteValues;
    std::map<std::string, std::pair<ServiceLink::State, float>> links;
  };

  GameDriver();

  // Returns with the loading screen up.
  void Launch();
  // Returns with the first screen up.
  void Start();
  void Quit();
  void Kill();
  bool IsRunning() const { return _app != nullptr; }

  App& GetApp() const;
  DetachedHost& GetHost() const;
  const std::filesystem::path& DataFolder() const { return _folder.Path(); }
  void ApplyWorld();
  // Runs `use` with the stored settings open, also while the game is not running.
  void WithStore(const Action& use) const;

  void Step();
  void Wait(float seconds);
  // False when the time has run out.
  bool WaitUntil(const std::function<bool()>& condition, float patienceSeconds);

  // In world space. False when what the press met has moved from under it by the release, so that the tap clicked
  // nothing, as when a button is still sliding in.
  bool Tap(Vec2 position);
  // Leaves the pointer down.
  void PressAndMove(Vec2 from, Vec2 to, float seconds);
  void Release();
  void Drag(Vec2 from, Vec2 to, float seconds);

  World world;
  // Lets a benchmark take each frame itself, to time and draw it.
  std::function<void(const Action& step)> aroundFrame;
  ManualWallClock clock;
  // "context: message" of each fault that the game recovered from.
  std::vector<std::string> recovered;

 private:
  void ThrowUncaught();

  TemporaryFolder _folder;
  std::vector<std::string> _uncaught;
  uint32_t _launchCount = 0;
  std::unique_ptr<DetachedHost> _host;
  std::unique_ptr<App> _app;
};

}  // namespace loramel
