#pragma once

#include "core/clock/date_time_extensions.h"
#include "core/localization/devad_localization.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/remote/remote_config_manager.h"
#include "core/services/event_bus.h"
#include "core/services/game_loop.h"
#include "core/ui/core_components.h"
#include "engine/base/wall_clock.h"
#include "engine/store/preference_store.h"
#include "host/remote_config.h"
#include "support/engine_fixture.h"

namespace loramel {

// The engine with what every service stands on: the registry, the bus, the loop, an empty store, and the shipped texts
// and remote values. The clock starts on Monday 2027-03-01 at 09:00 UTC and moves with the frames. The
// remote-configuration events come with the first two frames.
class CoreFixture : public EngineFixture {
 protected:
  // `remoteDefaults` stands in for the shipped "RCDefaults".
  explicit CoreFixture(std::optional<std::string> remoteDefaults = std::nullopt) {
    if (!remoteDefaults) remoteDefaults = engine.resources.Read("RCDefaults");
    RegisterService<GameLoop>();
    RegisterService<EventBus>();
    RegisterService<RemoteConfigManager>(remoteConfig, *remoteDefaults);
    RegisterCoreComponents(engine.templates);
    engine.fonts.SetTranslator(DevadLocalization::GetLocalizedText);
    engine.onUpdate.Subscribe(*this, [this](float deltaTime) {
      clock.Advance(
          std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(Time::UnscaledDelta())));
      Service<GameLoop>().Update(deltaTime);
    });
  }
  // Nodes and routines may use the services until they are gone.
  ~CoreFixture() override { engine.Clear(); }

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

  ManualWallClock clock{std::chrono::sys_days(std::chrono::year(2027) / 3 / 1) + std::chrono::hours(9)};
  PreferenceStore store;
  LocalRemoteConfig remoteConfig;
  ServiceLocator services;
};

}  // namespace loramel
