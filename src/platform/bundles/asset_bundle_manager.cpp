#include "platform/bundles/asset_bundle_manager.h"

#include <deque>

#include "core/remote/remote_config_manager.h"
#include "engine/tween/tween.h"
#include "host/device.h"
#include "host/host.h"
#include "host/reporting.h"
#include "platform/bundles/bucket.h"

namespace loramel {
namespace {

constexpr std::string_view CONTEXT = "bundles";
constexpr float DOWNLOAD_TIMEOUT_SECONDS = 5;
constexpr float RETRY_SECONDS = 60;

}  // namespace

class DevadAssetBundleManager::Loader : public Owner {
 public:
  struct Load {
    std::string name;
    decltype(AssetBundleRequest::load) read;
    Route route;
    bool hasTimeout;
  };
  struct Cached {
    AssetPtr asset;
    int retainCount = 0;
  };

  Loader() { Subscribe<RemoteConfigFetchCompleteEvent>(*this, &Loader::ReadRemoteConfig); }

  void ReadRemoteConfig() { _bucket = Bucket::FromRemoteConfig(); }

  const Cached* Find(const std::string& name) const {
    const auto cached = _cache.find(name);
    return cached == _cache.end() ? nullptr : &cached->second;
  }

  void Request(const Load& load, AssetBundleRequest request) {
    if (Find(load.name)) return Deliver(load.name, request);
    auto& waiters = _waiters[load.name];
    waiters.push_back(std::move(request));
    if (waiters.size() > 1) return;
    if (load.route != Route::QUEUED) return ReadLocal(load);
    _queue.push_back(load);
    if (_queue.size() == 1) ReadLocal(load);
  }

  void Release(const std::string& name) {
    const auto cached = _cache.find(name);
    if (cached != _cache.end() && cached->second.retainCount > 0 && --cached->second.retainCount == 0) {
      _cache.erase(cached);
    }
  }

 private:
  void ReadLocal(const Load& load) {
    Host::Get().bundles->ReadLocal(*this, _bucket.IdOf(load.name), [this, load](const BundleResult& result) {
      if (result.bundle) return Finish(load, Extract(load, *result.bundle));
      if (result.isBroken) ReportBroken(load.name);
      if (load.route == Route::LOCAL_ONLY || !_bucket.allowsDownloads) return Finish(load, nullptr);
      Download(load);
    });
  }

  void Download(const Load& load) {
    const auto onAnswer = [this, load](const BundleResult& result) {
      if (result.isBroken) ReportBroken(load.name);
      if (!result.bundle) RetryLater(load);
      Finish(load, result.bundle ? Extract(load, *result.bundle) : nullptr);
    };
    if (!Host::Get().device->IsInternetReachable()) return onAnswer({});
    const float timeout = load.hasTimeout ? DOWNLOAD_TIMEOUT_SECONDS : 0;
    Host::Get().bundles->Download(*this, _bucket.folderUrl, _bucket.IdOf(load.name), timeout, onAnswer);
  }

  void RetryLater(const Load& load) {
    if (!_bucket.allowsRetries || !AssetBundle::IsValidName(load.name)) return;
    if (_retries.insert(load.name).second) Delay(*this, RETRY_SECONDS, [this, load] { Retry(load); });
  }

  // Nobody waits for a retry, so it only fills the store's cache: the next request reads the bundle from there. Kept in
  // memory, it would have no holder to let it go.
  void Retry(const Load& load) {
    if (Find(load.name) || _waiters.contains(load.name)) {
      _retries.erase(load.name);
      return;
    }
    const auto onAnswer = [this, load](const BundleResult& result) {
      _retries.erase(load.name);
      if (result.isBroken) ReportBroken(load.name);
      if (!result.bundle) return RetryLater(load);
      // Read all the same, so that a bundle without its asset is still reported.
      Extract(load, *result.bundle, "Retry: ");
    };
    Host::Get().bundles->Download(*this, _bucket.folderUrl, _bucket.IdOf(load.name), 0, onAnswer);
  }

  static AssetPtr Extract(const Load& load, const AssetBundle& bundle, std::string_view occasion = "") {
    AssetPtr asset = load.read(bundle, load.name);
    if (!asset)
      ReportRecovered(CONTEXT, fmt::format("{}AssetBundle loaded but asset is null: {}", occasion, load.name));
    return asset;
  }

  void ReportBroken(const std::string& name) const {
    Host::Get().crashes->SetCustomKey("bundle_fail", fmt::format("{} v{}", name, _bucket.IdOf(name).version));
    ReportRecovered(CONTEXT, "DownloadHandlerAssetBundle: Failed to get content of AssetBundle: " + name);
  }

  // Without an asset the load has failed.
  void Finish(const Load& load, AssetPtr asset) {
    if (load.route == Route::QUEUED) {
      _queue.pop_front();
      if (!_queue.empty()) ReadLocal(_queue.front());
    }
    const auto waiters = std::move(_waiters.extract(load.name).mapped());
    // The load keeps a retain of its own meanwhile, so a waiter that lets go at once takes nothing from the next.
    if (asset) ++_cache.emplace(load.name, Cached{asset}).first->second.retainCount;
    for (const AssetBundleRequest& waiter : waiters) Guarded(CONTEXT, [&] { Deliver(load.name, waiter); });
    if (asset) Release(load.name);
  }

  void Deliver(const std::string& name, const AssetBundleRequest& request) {
    if (!request.owner.IsAlive()) return;
    const AssetPtr asset = Find(name) ? Find(name)->asset : nullptr;
    const auto* held = asset.get();
    if (!held || typeid(*held) != *request.type) return Invoke(request.onError);
    ++_cache.at(name).retainCount;
    request.onSuccess(asset);
  }

  Bucket _bucket;
  std::map<std::string, Cached> _cache;
  // A name is listed here from its first request until its load ends.
  std::map<std::string, std::vector<AssetBundleRequest>> _waiters;
  // The first is the one that is running.
  std::deque<Load> _queue;
  std::set<std::string> _retries;
};

void DevadAssetBundleManager::Init() { LazyService<Loader>().ReadRemoteConfig(); }

void DevadAssetBundleManager::Request(const std::string& name, Route route, bool hasTimeout,
                                      AssetBundleRequest request) {
  const Loader::Load load{name, request.load, route, hasTimeout};
  LazyService<Loader>().Request(load, std::move(request));
}

bool DevadAssetBundleManager::IsCached(const std::string& name) { return LazyService<Loader>().Find(name) != nullptr; }

int DevadAssetBundleManager::GetRetainCount(const std::string& name) {
  const Loader::Cached* cached = LazyService<Loader>().Find(name);
  return cached ? cached->retainCount : 0;
}

void DevadAssetBundleManager::UnloadBundle(const std::string& name) {
  // Holders let go in their destructors, and at the end of a run the loader may have gone before them.
  if (Loader* loader = FindService<Loader>()) loader->Release(name);
}

}  // namespace loramel
