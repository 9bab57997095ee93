/*
 * Serves remote values from a cache that fills as keys are first read. A fetch activates the
 * service's values, refreshes that cache and then fires the event, so listeners see the new
 * values. The shipped defaults are parsed once, in the constructor, and stand behind each value
 * from the server.
 */
#include "core/remote/remote_config_manager.h"

#include "core/remote/game_constants.h"
#include "engine/base/strings.h"
#include "engine/resources/resources.h"
#include "engine/tween/routine.h"
#include "host/remote_config.h"

namespace loramel {
namespace {

constexpr std::string_view CONTEXT = "remote configuration";

std::map<RC, JsonObjectPtr> ParseDefaults(std::string_view text) {
  std::map<RC, JsonObjectPtr> defaults;
  for (const std::string& line : Split(Trim(text), "\n")) {
    std::vector<std::string> fields = Split(line, "&");
    const std::optional<RC> key = FindRC(fields[0]);
    // Skips lines without a value, keys that this program does not know and large data not in use.
    // If a key comes twice, the first line counts.
    if (fields.size() < 2 || !key || !GameConstants::ShouldLoadRcDefault(fields[0])) continue;
    defaults.emplace(*key, std::make_shared<JsonObject>(std::move(fields[0]), std::move(fields[1])));
  }
  return defaults;
}

}  // namespace

RemoteConfigManager::RemoteConfigManager(RemoteConfig& service)
    : RemoteConfigManager(service, Resources::Get().Read("RCDefaults")) {}

RemoteConfigManager::RemoteConfigManager(RemoteConfig& service, std::string_view defaults)
    : _service(service), _defaults(ParseDefaults(defaults)) {
  DelayOneFrame(*this, [this] { Initialize(); });
}

JsonObjectPtr RemoteConfigManager::GetRCParameter(RC key) {
  JsonObjectPtr& cached = _cache[key];
  // `ReadCurrent` never gives null, so an empty entry means only that the key was not read before.
  if (!cached) cached = ReadCurrent(key);
  return cached;
}

JsonObjectPtr RemoteConfigManager::GetDefaultRCValue(RC key) const {
  const auto found = _defaults.find(key);
  return found == _defaults.end() ? nullptr : found->second;
}

void RemoteConfigManager::FetchDataAsync() {
  _service.Fetch(
      WhileAlive([this](bool succeeded) { DelayOneFrame(*this, [this, succeeded] { CompleteFetch(succeeded); }); }));
}

void RemoteConfigManager::RefreshCache() {
  for (auto& [key, cached] : _cache) {
    JsonObjectPtr current = ReadCurrent(key);
    // Equal text keeps the old object, and with it the parsed lists and the mark that its fault
    // was reported. Keys not read yet have no entry and need none. Whoever still holds a replaced
    // object can go on reading it.
    if (current->StringValue() != cached->StringValue()) cached = std::move(current);
  }
}

void RemoteConfigManager::Initialize() {
  try {
    Fire<RemoteConfigInitializedEvent>();
  } catch (const std::exception& error) {
    ReportRecovered(CONTEXT, error.what());
    // Keys without a default drop out of the cache and are read from the service again. The
    // defaults hold only until the next `RefreshCache`, which brings back the server's text where
    // it differs.
    _cache = _defaults;
    Fire<RemoteConfigInitializedEvent>();
  }
  FetchDataAsync();
}

void RemoteConfigManager::CompleteFetch(bool succeeded) {
  if (!succeeded) ReportRecovered(CONTEXT, "RC Fetch task failed.");
  // Must precede `RefreshCache`, which asks the service for each value. A failed fetch takes the
  // same path, so waiting listeners still get their event.
  _service.Activate();
  try {
    RefreshCache();
    Fire<RemoteConfigFetchCompleteEvent>();
  } catch (const std::exception& error) {
    ReportRecovered(CONTEXT, fmt::format("RC Fetch task failed {}", error.what()));
    _cache = _defaults;
    Fire<RemoteConfigFetchCompleteEvent>();
  }
}

JsonObjectPtr RemoteConfigManager::ReadCurrent(RC key) const {
  JsonObjectPtr shipped = GetDefaultRCValue(key);
  std::optional<std::string> text = _service.Find(NameOf(key));
  if (!text && shipped) return shipped;
  // With neither text nor default, the object is empty: `Has` is false and `At` throws.
  return std::make_shared<JsonObject>(std::string(NameOf(key)), std::move(text).value_or(""), std::move(shipped));
}

}  // namespace loramel
