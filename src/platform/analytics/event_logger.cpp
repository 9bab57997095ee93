/*
 * Filters analytics events by startup and sampling, then cuts their long values to length before
 * they reach the host. Campaign values are cut beforehand by a separate function, into pieces
 * short enough to pass the general cut untouched.
 */
#include "platform/analytics/event_logger.h"

#include "core/services/service_locator.h"
#include "engine/base/unicode.h"
#include "host/host.h"
#include "host/reporting.h"
#include "platform/analytics/analytics_platform.h"
#include "platform/analytics/event_sampling_service.h"

namespace loramel {
namespace {

constexpr int MAX_VALUE_LENGTH = 100;
constexpr int MAX_CAMPAIGN_VALUE_LENGTH = 90;

}  // namespace

void LogEvent(const std::string& name, const EventParameters& parameters) {
  // The platform is checked first, so the sampling service is not looked up before analytics runs.
  if (!AnalyticsPlatform::IsInitialized() || !Service<EventSamplingService>().ShouldSendEvent(name)) return;
  const EventParameters cut = ControlEventParamLengths(parameters);
  Host::Get().analytics->LogEvent(name, AnalyticsParameters(cut.begin(), cut.end()));
}

EventParameters ControlEventParamLengths(const EventParameters& parameters) {
  EventParameters whole;
  EventParameters pieces;
  for (const auto& [key, value] : parameters) {
    const int length = CharacterCount(value);
    if (length < MAX_VALUE_LENGTH) {
      whole.emplace_back(key, value);
      continue;
    }
    // 250 characters become "key", "key1" and "key2" with 100, 100 and 50 of them. Exactly 100
    // make a single piece.
    for (int piece = 0; piece * MAX_VALUE_LENGTH < length; ++piece) {
      const bool keepsKey = piece == 0 && length > MAX_VALUE_LENGTH;
      pieces.emplace_back(keepsKey ? key : key + std::to_string(piece),
                          Characters(value, piece * MAX_VALUE_LENGTH, MAX_VALUE_LENGTH));
    }
  }
  whole.insert(whole.end(), pieces.begin(), pieces.end());
  return whole;
}

void AddCampaignParameter(EventParameters& parameters, const std::string& key, const std::string& value) {
  const int length = CharacterCount(value);
  if (length <= MAX_CAMPAIGN_VALUE_LENGTH) {
    parameters.emplace_back(key, value);
    return;
  }
  // For "campaign" with 200 characters the keys are "campaign1", "campaign91" and "campaign181".
  for (int first = 0; first < length; first += MAX_CAMPAIGN_VALUE_LENGTH) {
    parameters.emplace_back(key + std::to_string(first + 1), Characters(value, first, MAX_CAMPAIGN_VALUE_LENGTH));
  }
}

}  // namespace loramel
