#pragma once

#include <string>
#include <utility>
#include <vector>

namespace loramel {

// Names and values in the order in which they are sent.
using EventParameters = std::vector<std::pair<std::string, std::string>>;

// Sends an analytics event, if analytics has started and this install is in the event's sample.
void LogEvent(const std::string& name, const EventParameters& parameters = {});

// The service takes short values only. A long one is cut into pieces under "key", "key1", "key2", ..., and one of just
// the limit's length goes whole under "key0". The pieces follow the other parameters.
EventParameters ControlEventParamLengths(const EventParameters& parameters);

// A long campaign value is cut by a rule of its own: each piece's key ends in the position of its first character.
void AddCampaignParameter(EventParameters& parameters, const std::string& key, const std::string& value);

}  // namespace loramel
