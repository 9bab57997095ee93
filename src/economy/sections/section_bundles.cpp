/*
 * Tracks which section bundles are in use and releases each at the loader when its slot is
 * refilled. LoadCurrent fills the current slot, RetireCurrent passes the duty to release it on to
 * the previous slot, and ReleasePrevious ends it. When a bundle cannot be had, the fallback fills
 * the current slot under an empty name, since the loader has nothing to release for it.
 */
#include "economy/sections/section_bundles.h"

#include <optional>
#include <utility>

#include "host/asset_bundle.h"
#include "platform/bundles/asset_bundle_manager.h"
#include "platform/bundles/bundle_assets.h"

namespace loramel {
namespace {

constexpr const char* FALLBACK_BUNDLE_NAME = "section0";

// Ids come from remote values, so one that could leave the bundles' folder or address has no bundle.
std::optional<std::string> GetSectionBundleName(const std::string& sectionId) {
  std::string name = SectionBundleName(sectionId);
  if (!AssetBundle::IsValidName(name)) return std::nullopt;
  return name;
}

}  // namespace

void SectionBundles::LoadFallback(Action onComplete) {
  // Only a successful load is remembered, so after a failure the next call tries again.
  if (_fallback) return Invoke(onComplete);
  DevadAssetBundleManager::GetLocalBundle<SectionAssetBundle>(
      *this, FALLBACK_BUNDLE_NAME,
      [this, onComplete](BundlePtr bundle) {
        _fallback = std::move(bundle);
        Invoke(onComplete);
      },
      [onComplete] {
        ReportRecovered("SectionService", "[Fallback] Loading fallback section Asset Bundle failed");
        Invoke(onComplete);
      });
}

void SectionBundles::LoadCurrent(const std::string& sectionId, Action onComplete) {
  const auto name = GetSectionBundleName(sectionId);
  // An invalid name takes the same path as a failed download, so the caller's completion still
  // runs.
  if (!name) return UseFallback(sectionId, onComplete);
  DevadAssetBundleManager::GetAssetBundle<SectionAssetBundle>(
      *this, *name,
      [this, name, onComplete](BundlePtr bundle) {
        _isFallbackUsed = false;
        Replace(_current, {std::move(bundle), *name});
        Invoke(onComplete);
      },
      [this, sectionId, onComplete] { UseFallback(sectionId, onComplete); }, /*hasTimeout=*/true);
}

// Call this once for each completed section, before loading the next. The name moves to the
// previous slot and leaves the current one blank, so the next LoadCurrent replaces the pictures
// without unloading them. A second call in between would refill the previous slot and release that
// name early.
void SectionBundles::RetireCurrent() {
  // The pictures stay current too, until the next section's have arrived.
  Replace(_previous, {_current.bundle, std::exchange(_current.retainedName, {})});
}

void SectionBundles::ReleasePrevious() { Replace(_previous, {}); }

void SectionBundles::Warm(const std::string& sectionId) {
  const auto name = GetSectionBundleName(sectionId);
  if (!name || DevadAssetBundleManager::IsCached(*name)) return;
  // Unloaded as soon as it arrives, because this load belongs to neither slot.
  DevadAssetBundleManager::GetAssetBundle<SectionAssetBundle>(
      *this, *name, [name](BundlePtr) { DevadAssetBundleManager::UnloadBundle(*name); }, {}, /*hasTimeout=*/true);
}

bool SectionBundles::CanReplaceFallback(const std::string& sectionId) const {
  const auto name = GetSectionBundleName(sectionId);
  return _isFallbackUsed && name && DevadAssetBundleManager::IsCached(*name);
}

void SectionBundles::Replace(Held& held, Held replacement) {
  // The slot holds its new content before the old name is released, and the local copy keeps the
  // old bundle alive until the function ends.
  const Held old = std::exchange(held, std::move(replacement));
  if (!old.retainedName.empty()) DevadAssetBundleManager::UnloadBundle(old.retainedName);
}

void SectionBundles::UseFallback(const std::string& sectionId, Action onComplete) {
  ReportRecovered("SectionService",
                  "Loading section Asset Bundle failed for section ID : " + sectionId + ". Defaulting to fallback.");
  _isFallbackUsed = true;
  LoadFallback([this, onComplete] {
    // If the fallback could not be read either, the current slot keeps what it had and the
    // completion still runs.
    if (_fallback) Replace(_current, {_fallback, {}});
    Invoke(onComplete);
  });
}

}  // namespace loramel
