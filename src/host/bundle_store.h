#pragma once

#include <functional>

#include "engine/base/owner.h"
#include "host/asset_bundle.h"

namespace loramel {

// Where the bundles lie below the bucket's address.
constexpr const char* FOLDER_IN_BUCKET = "production/AndroidV2/";

struct BundleId {
  std::string name;
  int version = 1;
};

struct BundleResult {
  std::optional<AssetBundle> bundle;
  // Something was there, but it is no bundle.
  bool isBroken = false;
};

// The bundles that came with the game, and those of the bucket with a cache by version. Answers come on a later frame.
class BundleStore {
 public:
  using Callback = std::function<void(const BundleResult&)>;

  virtual ~BundleStore() = default;

  // An earlier download of this version, else the copy that came with the game.
  virtual void ReadLocal(const Owner& owner, BundleId id, Callback onAnswer) = 0;
  // From `folderUrl` + name. A whole download takes the place of the other cached versions.
  virtual void Download(const Owner& owner, const std::string& folderUrl, BundleId id, float timeoutSeconds,
                        Callback onAnswer) = 0;
};

}  // namespace loramel
