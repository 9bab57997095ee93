/*
 * Turns the remote configuration into a download folder, two switches and a version table, and
 * looks up bundle versions by name.
 */
#include "platform/bundles/bucket.h"

#include "core/remote/remote_config_manager.h"
#include "host/host.h"

namespace loramel {
namespace {

std::map<std::string, int> ParseVersions(const JsonObject& table) {
  std::map<std::string, int> versions;
  // A name that is listed twice keeps its last version.
  for (const JsonObjectPtr& entry : table.DictValue()) versions[entry->Key()] = entry->IntValue();
  return versions;
}

}  // namespace

Bucket Bucket::FromRemoteConfig() {
  const JsonObjectPtr parameters = Remote(RC::aws_parameters);
  std::string url = parameters->String("s3_bucket_url");
  if (url.empty()) url = Host::Get().settings.bucketUrl;
  // Without an address both switches stay off, whatever the configuration says.
  return {.folderUrl = url + FOLDER_IN_BUCKET,
          .allowsDownloads = !url.empty() && parameters->Flag("s3_requests_active"),
          .allowsRetries = !url.empty() && parameters->Flag("s3_retry_active"),
          .versions = ParseRemote(RC::asset_bundle_versions, ParseVersions)};
}

BundleId Bucket::IdOf(const std::string& name) const {
  const auto version = versions.find(name);
  // A bundle missing from the table is still valid: its id is made from the name alone.
  return version == versions.end() ? BundleId{name} : BundleId{name, version->second};
}

}  // namespace loramel
