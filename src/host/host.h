#pragma once

#include <memory>
#include <string>

#include "engine/base/current.h"
#include "host/folders.h"
#include "host/haptics.h"
#include "host/service_link.h"
#include "host/settings.h"

namespace loramel {

class AdService;
class AnalyticsService;
class AttributionService;
class AudioDevice;
class BundleStore;
class CrashReporter;
class CredentialService;
class Device;
class GameServer;
class Launcher;
class NotificationService;
class RemoteConfig;
class SocialNetwork;
class Storefront;
class WebClient;

struct HostOptions {
  Folders folders;
  Settings settings;
  // The shortcut that started this run, if any.
  std::string launchShortcut;
  // What the desktop's entry passes on to each start after the program's name, so that its shortcuts start the game
  // on the same data folder as this run.
  std::vector<std::string> launchArguments;
};

// Everything outside the game, in its desktop form. One host serves one run, and must outlive the app.
// A test may put its own form in the place of a service before the app starts.
class Host : public Current<Host> {
 public:
  // On the player's desktop, with sound. Throws when the data folder cannot be written to.
  explicit Host(HostOptions options);
  virtual ~Host();

  // Once a frame, with its unscaled time. This is when the services answer.
  void Update(float seconds);

  const Folders folders;
  const Settings settings;
  ServiceLinks links;
  Haptics haptics;

  std::unique_ptr<Device> device;
  std::unique_ptr<AudioDevice> audio;
  std::unique_ptr<WebClient> web;
  std::unique_ptr<RemoteConfig> remoteConfig;
  std::unique_ptr<GameServer> server;
  std::unique_ptr<BundleStore> bundles;
  std::unique_ptr<AdService> ads;
  std::unique_ptr<Storefront> store;
  std::unique_ptr<CredentialService> credentials;
  std::unique_ptr<SocialNetwork> socialNetwork;
  std::unique_ptr<AnalyticsService> analytics;
  std::unique_ptr<AttributionService> attribution;
  std::unique_ptr<CrashReporter> crashes;
  std::unique_ptr<NotificationService> notifications;
  std::unique_ptr<Launcher> launcher;

 protected:
  enum class Attachment { ON_DESKTOP, DETACHED };

  Host(HostOptions options, Attachment attachment);
};

}  // namespace loramel
