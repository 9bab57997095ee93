#pragma once

#include <map>
#include <string>

#include "host/bundle_store.h"

namespace loramel {

// Where bundles are downloaded from, and in which versions. The default allows no download.
struct Bucket {
  // Ends in "/".
  std::string folderUrl;
  bool allowsDownloads = false;
  bool allowsRetries = false;
  std::map<std::string, int> versions;

  // The address in the settings serves where the remote configuration names none.
  static Bucket FromRemoteConfig();

  BundleId IdOf(const std::string& name) const;
};

}  // namespace loramel
