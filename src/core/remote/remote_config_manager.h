#pragma once

#include <map>

#include "core/remote/json_object.h"
#include "core/remote/rc.h"
#include "core/services/event_bus.h"
#include "payloads/core.h"

namespace loramel {

class RemoteConfig;

// The one access point to remote values: the server's where it has one, else the shipped default, else the empty text.
//
// Values can be read as soon as the manager exists. `RemoteConfigInitializedEvent` follows on the next frame, so that
// whoever made it can still subscribe, and then the first fetch. If a listener of either event throws, the values are
// taken to be at fault: the shipped defaults replace them and the event is fired again.
class RemoteConfigManager : public Owner {
 public:
  // Reads the defaults from the resource "RCDefaults".
  explicit RemoteConfigManager(RemoteConfig& service);
  // `defaults` has a line "key&value" for each key.
  RemoteConfigManager(RemoteConfig& service, std::string_view defaults);

  // The same object until a fetch changes the value.
  JsonObjectPtr GetRCParameter(RC key);
  // Null for a key without a shipped default.
  JsonObjectPtr GetDefaultRCValue(RC key) const;

  // Ends with `RemoteConfigFetchCompleteEvent`, on a later frame, whether the server answers or not.
  void FetchDataAsync();
  // Replaces the objects whose value is no longer the one in force.
  void RefreshCache();

 private:
  void Initialize();
  void CompleteFetch(bool succeeded);
  JsonObjectPtr ReadCurrent(RC key) const;

  RemoteConfig& _service;
  std::map<RC, JsonObjectPtr> _defaults;
  std::map<RC, JsonObjectPtr> _cache;
};

// Remote(RC::hardlevel_parameters)->Flag("isActive")
inline JsonObjectPtr Remote(RC key) { return Service<RemoteConfigManager>().GetRCParameter(key); }

// What `parser(const JsonObject&)` makes of the key's value. When it throws, the fault is reported and it is given the
// shipped default instead. So a parser just throws at what it cannot accept, and returns its result without side
// effects.
template <class Parser>
auto ParseRemote(RC key, Parser parser) {
  return Remote(key)->Parse(std::move(parser));
}

// Calls the handler whenever remote values may have changed.
template <class OwnerType, class Handler>
void SubscribeToRemoteConfig(OwnerType& owner, Handler handler) {
  Subscribe<RemoteConfigInitializedEvent>(owner, handler);
  Subscribe<RemoteConfigFetchCompleteEvent>(owner, handler);
}

}  // namespace loramel
