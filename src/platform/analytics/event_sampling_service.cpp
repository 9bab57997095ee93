/*
 * Decides by a stored roll and a remote table whether this install sends an event. The roll is
 * settled in the constructor, and `Refresh` replaces the table from the remote configuration.
 */
#include "platform/analytics/event_sampling_service.h"

#include "core/prefs/player_prefs_manager.h"
#include "core/remote/remote_config_manager.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"

namespace loramel {
namespace {

constexpr int MAX_ROLL = 100;

// An entry that is not a number is reported and left out, so its event counts as having no
// percentage and is sent.
std::map<std::string, int> ParsePercentages(const std::string& text) {
  // Without the shipped default behind it, so that a bad value throws and leaves the percentages as they were.
  const JsonObject table("event_sampling_parameter", text);
  std::map<std::string, int> percentages;
  for (const JsonObjectPtr& entry : table.DictValue()) {
    if (const std::optional<int> percentage = ParseInt(entry->StringValue())) {
      percentages[entry->Key()] = *percentage;
    } else {
      entry->ReportUnreadable(fmt::format("\"{}\" is not a percentage.", entry->StringValue()));
    }
  }
  return percentages;
}

}  // namespace

EventSamplingService::EventSamplingService()
    : _userRoll(PlayerPrefsManager::GetInt(PlayerPrefKeys::EVENT_SAMPLING_USER_VALUE)) {
  // A stored value outside 1 to 100, such as 0, means that no roll has been made yet.
  if (_userRoll < 1 || _userRoll > MAX_ROLL) {
    // The upper bound is exclusive, hence the added one.
    _userRoll = Random::Range(1, MAX_ROLL + 1);
    PlayerPrefsManager::SetInt(PlayerPrefKeys::EVENT_SAMPLING_USER_VALUE, _userRoll);
  }
  SubscribeToRemoteConfig(*this, &EventSamplingService::Refresh);
}

bool EventSamplingService::ShouldSendEvent(const std::string& eventName) const {
  const auto percentage = _eventPercentages.find(eventName);
  // At 30 percent the installs with rolls 1 to 30 send the event; at 0 none does.
  return percentage == _eventPercentages.end() || percentage->second >= _userRoll;
}

void EventSamplingService::Refresh() {
  const JsonObjectPtr value = Remote(RC::event_sampling_parameter);
  try {
    _eventPercentages = ParsePercentages(value->StringValue());
  } catch (const std::exception& error) {
    value->ReportUnreadable(error.what());
  }
}

}  // namespace loramel
