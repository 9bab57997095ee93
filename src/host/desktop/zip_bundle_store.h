/*
 * Declares a store that reads bundles from its cache or the shipped resources and fills the cache
 * from downloads.
 */
#pragma once

#include <filesystem>

#include "host/bundle_store.h"
#include "host/service_link.h"

namespace loramel {

// Bundles as zip files: "bundles/<name>.zip" among the resources, "bundles/<name>/<version>.zip" in the cache.
class ZipBundleStore final : public BundleStore {
 public:
  ZipBundleStore(const std::filesystem::path& cacheFolder, ServiceLink& link)
      : _folder(cacheFolder / "bundles"), _link(link) {}

  void ReadLocal(const Owner& owner, BundleId id, Callback onAnswer) override;
  void Download(const Owner& owner, const std::string& folderUrl, BundleId id, float timeoutSeconds,
                Callback onAnswer) override;

 private:
  std::filesystem::path CacheFile(const BundleId& id) const;
  BundleResult ReadCachedOrShipped(const BundleId& id) const;
  // Const because it changes files and not the object; a failure is reported and does not reach
  // the download's caller.
  void Cache(const BundleId& id, std::string_view zip) const;

  std::filesystem::path _folder;
  // Shared by reading and downloading, and must outlive the store.
  ServiceLink& _link;
};

}  // namespace loramel
