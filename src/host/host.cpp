/*
 * Builds the desktop form of the outside services and drives them once a frame. The public
 * constructor hands over to the protected one, which checks the data folder, picks the device,
 * audio and server, and makes the rest from the same folders, settings and links.
 */
#include "host/host.h"

#include "engine/audio/mixer_audio_device.h"
#include "engine/web/curl_web_client.h"
#include "host/desktop/desktop_entry.h"
#include "host/desktop/desktop_notifications.h"
#include "host/desktop/devices.h"
#include "host/desktop/free_storefront.h"
#include "host/desktop/game_servers.h"
#include "host/desktop/http_remote_config.h"
#include "host/desktop/journal_reporting.h"
#include "host/desktop/local_accounts.h"
#include "host/desktop/placeholder_ads.h"
#include "host/desktop/zip_bundle_store.h"

namespace loramel {

using std::make_unique;

Host::Host(HostOptions options) : Host(std::move(options), Attachment::ON_DESKTOP) {}

Host::Host(HostOptions options, Attachment attachment)
    : folders(std::move(options.folders)), settings(std::move(options.settings)) {
  // Comes before any service is made, so that an unusable data folder stops the construction
  // early. From here on the members are read, as options.folders and options.settings have been
  // moved from.
  folders.EnsureWritable();
  // Only the device and the sound depend on the attachment.
  if (attachment == Attachment::ON_DESKTOP) {
    device = make_unique<DesktopDevice>(folders.data);
    audio = OpenAudioDevice();
  } else {
    device = make_unique<DetachedDevice>(folders.data);
    audio = make_unique<SilentAudioDevice>();
  }
  // With no address set, the server runs inside this process on the data folder.
  if (settings.serverUrl.empty()) {
    server = make_unique<InProcessGameServer>(folders.data, links.server);
  } else {
    server = make_unique<HttpGameServer>(settings.serverUrl, links.server);
  }
  web = make_unique<CurlWebClient>();
  remoteConfig = make_unique<HttpRemoteConfig>(folders.data, settings.remoteConfigUrl, links.remoteConfig);
  bundles = make_unique<ZipBundleStore>(folders.cache, links.bundles);
  ads = make_unique<PlaceholderAds>(settings, links);
  store = make_unique<FreeStorefront>(links);
  credentials = make_unique<LocalCredentials>(folders.data, settings.signInClientId, links.signIn);
  socialNetwork = make_unique<LocalSocialNetwork>(folders.data, links.socialNetwork);
  analytics = make_unique<JournalAnalytics>(folders.data, links.analytics);
  attribution = make_unique<JournalAttribution>(folders.data, settings, links.attribution);
  crashes = make_unique<JournalCrashReporter>(folders.data);
  // Dereferences the device, which must therefore be made earlier.
  notifications = make_unique<DesktopNotifications>(folders.data, *device, links.notifications);
  launcher = make_unique<DesktopEntry>(folders.applications, std::move(options.launchShortcut),
                                       std::move(options.launchArguments), links.shortcuts);
}

// Defined here because unique_ptr needs the full types to delete the services, and the header only
// declares them.
Host::~Host() = default;

void Host::Update(float seconds) {
  links.Update(seconds);
  web->Poll();
  notifications->Update();
}

}  // namespace loramel
