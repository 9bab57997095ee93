/*
 * Fills a map from section id to flower texts, first from the shipped table and, after a download,
 * from the downloaded one. Each update parses the whole table anew for the language of the moment,
 * so a language change needs only another update. Lookups read just the map, so an update must
 * have run before them.
 */
#include "economy/sections/section_localization_service.h"

#include <algorithm>

#include "core/localization/devad_localization.h"
#include "core/remote/remote_config_manager.h"
#include "platform/bundles/asset_bundle_manager.h"
#include "platform/bundles/bundle_assets.h"

namespace loramel {
namespace {

constexpr const char* TEXT_BUNDLE_NAME = "sectionlocalization";
constexpr const char* LEGENDARY_ENTRY = "l1";
constexpr const char* FALLBACK_ENTRY = "0";

// A missing version counts as 1, so when both sides lack it they are equal and nothing is
// downloaded.
int GetTableVersion(const JsonObjectPtr& versions) {
  return versions && versions->Has(TEXT_BUNDLE_NAME) ? versions->Int(TEXT_BUNDLE_NAME) : 1;
}

// True for an 'l' directly before a digit, anywhere in the id: "l12" matches, "lily" does not.
bool IsLegendaryId(const std::string& id) {
  return std::ranges::adjacent_find(id, [](char a, char b) { return a == 'l' && b >= '0' && b <= '9'; }) != id.end();
}

// The fallback is checked here, while the shipped table can still be used instead, and not at the
// first lookup of an unknown id.
std::map<std::string, FlowerInfoData> ParseDownloadedTable(std::string_view table, int language) {
  auto flowers = ParseRemoteFlowerLocalizationData(table, language);
  if (!flowers.contains(FALLBACK_ENTRY)) Fail("The downloaded flower texts lack the fallback section.");
  return flowers;
}

}  // namespace

void SectionLocalizationService::Init(const Owner& loadingScreen) {
  UpdateFlowerInfoData();
  const JsonObjectPtr shipped = Service<RemoteConfigManager>().GetDefaultRCValue(RC::asset_bundle_versions);
  if (GetTableVersion(shipped) == GetTableVersion(Remote(RC::asset_bundle_versions))) return;

  DevadAssetBundleManager::GetAssetBundle<TextAssetBundle>(
      *this, TEXT_BUNDLE_NAME,
      [this, loading = loadingScreen.GetLifetime()](std::shared_ptr<const TextAssetBundle> bundle) {
        _downloadedTable = bundle->text;
        if (loading.IsAlive()) UpdateFlowerInfoData();
      },
      {}, /*hasTimeout=*/false);
}

void SectionLocalizationService::UpdateFlowerInfoData() {
  const int language = static_cast<int>(DevadLocalization::GetLanguage());
  if (_downloadedTable) {
    try {
      // The map is replaced only after parsing succeeds; a failure goes on to the shipped table
      // below.
      _flowerInfoData = ParseDownloadedTable(*_downloadedTable, language);
      return;
    } catch (const Error& error) {
      ReportRecovered("SectionLocalizationService", error.what());
    }
  }
  _flowerInfoData = ParseLocalFlowerLocalizationData(language);
}

FlowerInfoData SectionLocalizationService::GetFlowerInfoData(const std::string& sectionId) const {
  auto entry = _flowerInfoData.find(IsLegendaryId(sectionId) ? LEGENDARY_ENTRY : sectionId);
  if (entry == _flowerInfoData.end()) entry = _flowerInfoData.find(FALLBACK_ENTRY);
  if (entry == _flowerInfoData.end()) Fail("SectionLocalizationService: no texts for the section \"{}\".", sectionId);
  return entry->second;
}

}  // namespace loramel
