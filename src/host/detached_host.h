#pragma once

#include "engine/audio/audio_device.h"
#include "host/desktop/devices.h"
#include "host/desktop/http_remote_config.h"
#include "host/desktop/placeholder_ads.h"
#include "host/host.h"

namespace loramel {

// The same services for tests and tools: silent, online, in English, and touching nothing outside one folder.
class DetachedHost final : public Host {
 public:
  explicit DetachedHost(const std::filesystem::path& folder, Settings hostSettings = {},
                        std::string launchShortcut = "")
      : Host({Folders::Under(folder), std::move(hostSettings), std::move(launchShortcut)}, Attachment::DETACHED) {}

  DetachedDevice& GetDevice() const { return dynamic_cast<DetachedDevice&>(*device); }
  SilentAudioDevice& GetAudio() const { return dynamic_cast<SilentAudioDevice&>(*audio); }
  HttpRemoteConfig& GetRemoteConfig() const { return dynamic_cast<HttpRemoteConfig&>(*remoteConfig); }
  PlaceholderAds& GetAds() const { return dynamic_cast<PlaceholderAds&>(*ads); }
};

}  // namespace loramel
