#pragma once

#include "platform/bundles/asset_bundle_manager.h"

namespace loramel {

// One claim on a bundle, from the request to the release. It lets go when it dies, and an answer that comes after the
// release is neither delivered nor retained.
class BundleHold {
 public:
  BundleHold() = default;
  BundleHold(const BundleHold&) = delete;
  BundleHold& operator=(const BundleHold&) = delete;
  ~BundleHold() { Release(); }

  // In place of what was held or asked for before. A bundle on this computer is read without waiting its turn, since
  // that costs little; only one that must be downloaded joins the queue.
  template <class T>
  void Request(const std::string& name, DevadAssetBundleManager::Callback<T> onLoaded, Action onError = {}) {
    Release();
    const auto keep = [this, name, onLoaded](std::shared_ptr<const T> bundle) {
      _loadedBundleName = name;
      onLoaded(std::move(bundle));
    };
    const auto queue = [this, name, keep, onError] {
      DevadAssetBundleManager::GetAssetBundleQueued<T>(_request, name, keep, onError);
    };
    DevadAssetBundleManager::GetLocalBundle<T>(_request, name, keep, queue);
  }

  void Release() {
    _request.CancelAll();
    if (IsLoaded()) DevadAssetBundleManager::UnloadBundle(std::exchange(_loadedBundleName, {}));
  }

  bool IsLoaded() const { return !_loadedBundleName.empty(); }

 private:
  Scope _request;
  std::string _loadedBundleName;
};

}  // namespace loramel
