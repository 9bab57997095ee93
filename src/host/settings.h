#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace loramel {

// What belongs to whoever publishes the game: addresses, the access key, ad units and tokens. None is built in, and
// with no address set nothing leaves the computer. The file is one JSON object with members named as these fields.
struct Settings {
  // The two base addresses end in "/".
  std::string serverUrl;
  std::string bucketUrl;
  std::string serverAccessKey;
  std::string remoteConfigUrl;

  std::string supportAddress;
  std::string privacyUrl;
  std::string termsUrl;

  std::string bannerAdUnitId;
  std::string interstitialAdUnitId;
  std::string rewardedAdUnitId;
  std::string adPlatformName;
  std::string signInClientId;
  std::string attributionSource;
  // By milestone name, such as "level_10".
  std::map<std::string, std::string> attributionTokens;

  // Throws one message that names the file and the fault, and never quotes a value. An empty file, or one of white
  // space only, sets nothing, as no file does.
  static Settings Load(const std::filesystem::path& file);
  static Settings LoadIfPresent(const std::filesystem::path& file);
};

}  // namespace loramel
