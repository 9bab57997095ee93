#pragma once

#include <gmock/gmock.h>

#include "core/clock/date_time_extensions.h"
#include "core/localization/devad_localization.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/remote/remote_config_manager.h"
#include "core/services/event_bus.h"
#include "core/services/game_loop.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/base/wall_clock.h"
#include "engine/resources/resources.h"
#include "engine/store/preference_store.h"
#include "host/remote_config.h"

namespace loramel {

// What every service stands on: the registry, the bus, the loop, an empty store, and the shipped texts and remote
// values. The clock starts on Monday 2027-03-01 at 09:00 UTC and moves with the frames. An uncaught error fails the
// test. The remote-configuration events come with the first two frames.
class CoreFixture : public testing::Test, public Owner {
 protected:
  static constexpr float FRAME_SECONDS = 1 / 60.0f;

  CoreFixture() {
    RegisterService<GameLoop>();
    RegisterService<EventBus>();
    RegisterService<RemoteConfigManager>(remoteConfig, resources.TryRead("RCDefaults").value_or(""));
  }

  void Step(float seconds = FRAME_SECONDS) {
    clock.Advance(std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(seconds)));
    time.BeginFrame(seconds);
    Service<GameLoop>().Update(Time::Delta());
  }
  void Wait(float seconds) {
    for (int frame = CeilToInt(seconds / FRAME_SECONDS); frame > 0; --frame) Step();
  }

  // Sets the device's local time.
  void SetNow(DateTime now) { clock.Set(WallClock::Instant(std::chrono::milliseconds(now.ToUnixTimeMilliSeconds()))); }

  // The value can be read at once. Services that keep a copy learn of it from `CompleteFetch`.
  void SetRemote(RC key, std::string value) {
    remoteConfig.Set(NameOf(key), std::move(value));
    Service<RemoteConfigManager>().RefreshCache();
  }
  void CompleteFetch() { Fire<RemoteConfigFetchCompleteEvent>(); }

  // Every `T` that is fired from now on.
  template <class T>
  std::vector<T>& Record() {
    auto fired = std::make_shared<std::vector<T>>();
    Subscribe<T>(*this, [fired](const T& payload) { fired->push_back(payload); });
    return *fired;
  }

  // "context: message" of each fault that was recovered from.
  std::vector<std::string> recovered;
  ErrorReporter reporter{[this](Severity severity, std::string_view context, std::string_view message) {
    const std::string report = fmt::format("{}: {}", context, message);
    if (severity == Severity::UNCAUGHT) ADD_FAILURE() << report;
    if (severity == Severity::RECOVERED) recovered.push_back(report);
  }};
  ManualWallClock clock{std::chrono::sys_days(std::chrono::year(2027) / 3 / 1) + std::chrono::hours(9)};
  Time time;
  Random random{1};
  Resources resources;
  PreferenceStore store;
  LocalRemoteConfig remoteConfig;
  ServiceLocator services;
};

}  // namespace loramel
