#pragma once

#include "economy/avatars/profile_avatar_manager.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/templates/view.h"
#include "host/detached_host.h"
#include "platform/cards/placeholder_screens.h"
#include "platform/connectivity_service.h"
#include "platform/notification_manager.h"
#include "support/core_fixture.h"

namespace loramel {

// The core services over a detached host that draws its cards, for a new player with every switch on.
class PlatformFixture : public CoreFixture {
 protected:
  using enum PlayerPrefKeys;
  using Prefs = PlayerPrefsManager;
  using State = ServiceLink::State;

  explicit PlatformFixture(Settings settings = {}) : host(RegisterService<DetachedHost>(folder.Path(), settings)) {
    for (const auto key : {PLAYER_LEVEL, LEGENDARY_PLAYER_LEVEL, MUSIC, SOUND, HAPTIC, NOTIFICATION}) {
      Prefs::SetInt(key, 1);
    }
    RegisterService<ConnectivityService>();
    RegisterService<NotificationManager>([this] { return isDailyPuzzleWaiting; });
    RegisterService<ProfileAvatarManager>();
    RegisterService<PlaceholderScreens>();
    engine.onUpdate.Subscribe(*this, [this](float) { host.Update(Time::UnscaledDelta()); });
  }

  // The node of that name on a card of the host's, or null.
  Node* FindOnCard(std::string_view path) const { return engine.scene.Lasting().Find(path); }
  // Waits for the card to come up before, and to go away after.
  void TapOnCard(std::string_view path) {
    Wait(0.5f);
    Tap(View(engine.scene.Lasting()).NodeAt(path).WorldCenter());
    Wait(0.5f);
  }

  // The entries of a journal in the data folder.
  std::vector<Json> ReadJournal(std::string_view name) const {
    std::vector<Json> entries;
    for (const std::string& line : Split(ReadFile(folder.Path() / name).value_or(""), "\n")) {
      if (!line.empty()) entries.push_back(Json::parse(line));
    }
    return entries;
  }

  bool isDailyPuzzleWaiting = false;
  // Registered, so that they outlive the services which use them.
  TemporaryFolder& folder = RegisterService<TemporaryFolder>();
  DetachedHost& host;
};

}  // namespace loramel
