/*
 * Finds bundles on disk or downloads them, with each answer passing through the service link.
 * Local reads try the cached version first and then the shipped one. A download is unpacked before
 * it is cached, so data that does not unpack is not stored.
 */
#include "host/desktop/zip_bundle_store.h"

#include "engine/base/files.h"
#include "engine/resources/resources.h"
#include "host/desktop/game_servers.h"

namespace loramel {
namespace {

BundleResult Unpack(std::string_view zip) {
  BundleResult result{AssetBundle::Unpack(zip)};
  // Separates data that arrived but did not unpack from a bundle that was not found at all, where
  // the default result is used.
  result.isBroken = !result.bundle;
  return result;
}

}  // namespace

void ZipBundleStore::ReadLocal(const Owner& owner, BundleId id, Callback onAnswer) {
  _link.Ask(owner, [this, id, onAnswer](bool worked) {
    // The name becomes part of a path, so it is checked before any file is touched.
    onAnswer(worked && AssetBundle::IsValidName(id.name) ? ReadCachedOrShipped(id) : BundleResult());
  });
}

void ZipBundleStore::Download(const Owner& owner, const std::string& folderUrl, BundleId id, float timeoutSeconds,
                              Callback onAnswer) {
  if (!AssetBundle::IsValidName(id.name)) return _link.Ask(owner, [onAnswer](bool) { onAnswer({}); });
  const WebRequest request{.url = folderUrl + id.name, .timeoutSeconds = timeoutSeconds};
  SendThrough(_link, owner, request, [this, id, onAnswer](const WebResponse& response) {
    const BundleResult result = response.Succeeded() ? Unpack(response.body) : BundleResult();
    if (result.bundle) Cache(id, response.body);
    onAnswer(result);
  });
}

std::filesystem::path ZipBundleStore::CacheFile(const BundleId& id) const {
  return _folder / id.name / fmt::format("{}.zip", id.version);
}

BundleResult ZipBundleStore::ReadCachedOrShipped(const BundleId& id) const {
  if (const auto cached = ReadFile(CacheFile(id))) {
    if (BundleResult result = Unpack(*cached); result.bundle) return result;
    std::error_code ignored;
    // A cached file that does not unpack costs the whole folder of that name, and reading goes on
    // with the shipped copy.
    std::filesystem::remove_all(_folder / id.name, ignored);
    ReportRecovered("bundles", "DownloadHandlerAssetBundle: Clear cache of AssetBundle: " + id.name);
  }
  // Shipped bundles carry no version in their path, so this copy serves whichever version was
  // asked for.
  const auto shipped = Resources::Get().TryRead(fmt::format("bundles/{}.zip", id.name));
  return shipped ? Unpack(*shipped) : BundleResult();
}

void ZipBundleStore::Cache(const BundleId& id, std::string_view zip) const {
  try {
    const auto file = CacheFile(id);
    WriteFileAtomically(file, zip);
    // Keeps one version per name: storing 7.zip removes 6.zip. Cleaning comes after writing, so a
    // write that throws leaves the older file in place.
    for (const auto& other : std::filesystem::directory_iterator(file.parent_path())) {
      if (other.path() != file) std::filesystem::remove(other);
    }
  } catch (const std::exception& error) {
    ReportRecovered("bundles", error.what());
  }
}

}  // namespace loramel
