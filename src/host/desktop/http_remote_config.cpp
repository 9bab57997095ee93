/*
 * Holds remote values in two stages. A fetch only parks the parsed answer, and activation later
 * makes it current and writes it to disk, so a lookup does not change just because an answer
 * arrived. The next start reads that file back through the same parser as a server answer.
 */
#include "host/desktop/http_remote_config.h"

#include "engine/base/files.h"
#include "host/desktop/game_servers.h"
#include "host/desktop/state_file.h"

namespace loramel {
namespace {

constexpr float FETCH_TIMEOUT_SECONDS = 60;

}  // namespace

HttpRemoteConfig::HttpRemoteConfig(const std::filesystem::path& dataFolder, std::string url, ServiceLink& link)
    : _file(dataFolder / "remote_values.json"), _url(std::move(url)), _link(link) {
  // A server that is no longer named has no say any more.
  if (!_url.empty()) _active = Parse(ReadFile(_file).value_or("")).value_or(Values());
}

void HttpRemoteConfig::Fetch(std::function<void(bool succeeded)> onDone) {
  if (_url.empty()) return _link.Ask(*this, std::move(onDone));
  const WebRequest request{.url = _url, .timeoutSeconds = FETCH_TIMEOUT_SECONDS};
  SendThrough(_link, *this, request, [this, onDone](const WebResponse& response) {
    const auto values = response.Succeeded() ? Parse(response.body) : std::nullopt;
    // A failed fetch leaves values from an earlier successful one waiting for activation.
    if (values) _fetched = values;
    onDone(values.has_value());
  });
}

void HttpRemoteConfig::Activate() {
  // Taking the parked values out makes a second call without a new fetch do nothing. Equal values
  // skip the write.
  const auto fetched = std::exchange(_fetched, std::nullopt);
  if (!fetched || *fetched == _active) return;
  _active = *fetched;
  WriteStateFile(_file, _active);
}

std::optional<std::string> HttpRemoteConfig::Find(std::string_view key) const {
  if (auto value = overrides.Find(key)) return value;
  const auto found = _active.find(key);
  return found == _active.end() ? std::nullopt : std::optional(found->second);
}

std::optional<HttpRemoteConfig::Values> HttpRemoteConfig::Parse(std::string_view text) {
  // With exceptions off, malformed text gives a discarded value, which is not an object.
  const Json json = Json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  Values values;
  for (const auto& [key, value] : json.items()) {
    // One wrong member rejects the whole answer: {"a": "1", "b": 2} yields nothing, not just `a`.
    if (!value.is_string()) return std::nullopt;
    values[key] = value;
  }
  return values;
}

}  // namespace loramel
