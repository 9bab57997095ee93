#pragma once

#include <optional>

#include "core/prefs/player_prefs_manager.h"
#include "core/remote/remote_config_manager.h"

// How a live event reads its remote value. The shipped default never stands in for a malformed one, since an event
// should rather stay closed than hand out prizes that nobody meant to offer. A parser takes a `const JsonObject&` and
// throws at what it cannot accept.
namespace loramel {

template <class Parser>
using EventParametersOf = std::optional<std::invoke_result_t<Parser, const JsonObject&>>;

// Nothing when the value is malformed, which is reported.
template <class Parser>
EventParametersOf<Parser> ParseEventParameters(RC key, Parser parser) {
  const JsonObjectPtr value = Remote(key);
  try {
    return parser(JsonObject(value->Key(), value->StringValue()));
  } catch (const std::exception& error) {
    ReportRecovered("remote value " + value->Key(), error.what());
    return std::nullopt;
  }
}

// The same, and stores a copy of the value, so that a day or a week can end under the rules with which it began.
template <class Parser>
EventParametersOf<Parser> PinEventParameters(RC key, PlayerPrefKeys copyKey, Parser parser) {
  auto parameters = ParseEventParameters(key, parser);
  PlayerPrefsManager::SetString(copyKey, parameters ? Remote(key)->StringValue() : "");
  return parameters;
}

// Nothing when there is no copy or it is unreadable, which is reported.
template <class Parser>
EventParametersOf<Parser> ParsePinnedEventParameters(PlayerPrefKeys copyKey, Parser parser) {
  return PlayerPrefsManager::Parse(copyKey, [&](const std::string& text) { return parser(JsonObject("copy", text)); });
}

}  // namespace loramel
