#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/owner.h"
#include "platform/bundles/bundle_assets.h"

namespace loramel {

// Delivers the one asset of a named bundle: from memory, from this computer, or else from the bucket.
//
// A bundle in memory is delivered inside the call; every other answer comes later, and only while the owner lives. One
// load serves everybody who asks meanwhile. Each delivery retains the bundle until its receiver calls `UnloadBundle`.
// After the last release the pictures stay for as long as something still shows them, and not a frame longer.
class DevadAssetBundleManager {
 public:
  template <class T>
  using Callback = std::function<void(std::shared_ptr<const T>)>;

  // Reads the bucket's address, its switches and the versions. They are read again after every fetch.
  static void Init();

  // With `hasTimeout` a download gives up after a few seconds.
  template <class T>
  static void GetAssetBundle(const Owner& owner, const std::string& name, Callback<T> onSuccess, Action onError = {},
                             bool hasTimeout = false) {
    Request(name, Route::DIRECT, hasTimeout, MakeRequest<T>(owner, onSuccess, onError));
  }
  // Queued loads run one at a time, so that a page of items does not start dozens at once.
  template <class T>
  static void GetAssetBundleQueued(const Owner& owner, const std::string& name, Callback<T> onSuccess,
                                   Action onError = {}, bool hasTimeout = false) {
    Request(name, Route::QUEUED, hasTimeout, MakeRequest<T>(owner, onSuccess, onError));
  }
  template <class T>
  static void GetLocalBundle(const Owner& owner, const std::string& name, Callback<T> onSuccess, Action onError = {}) {
    Request(name, Route::LOCAL_ONLY, false, MakeRequest<T>(owner, onSuccess, onError));
  }

  static bool IsCached(const std::string& name);
  static int GetRetainCount(const std::string& name);
  // Ignores a name that is not retained.
  static void UnloadBundle(const std::string& name);

 private:
  class Loader;
  using AssetPtr = std::shared_ptr<const BundleAsset>;
  enum class Route { DIRECT, QUEUED, LOCAL_ONLY };

  struct AssetBundleRequest {
    Lifetime owner;
    AssetPtr (*load)(const AssetBundle& bundle, const std::string& name);
    const std::type_info* type;
    Callback<BundleAsset> onSuccess;
    Action onError;
  };

  template <class T>
  static AssetBundleRequest MakeRequest(const Owner& owner, Callback<T> onSuccess, Action onError) {
    const auto deliver = [onSuccess](AssetPtr asset) { Invoke(onSuccess, std::static_pointer_cast<const T>(asset)); };
    return {owner.GetLifetime(), &T::Load, &typeid(T), deliver, std::move(onError)};
  }

  static void Request(const std::string& name, Route route, bool hasTimeout, AssetBundleRequest request);
};

}  // namespace loramel
