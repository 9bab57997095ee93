/*
 * Turns analytics, attribution and crash calls into JSON records, one appended to a journal per
 * call. Recording does not consult the service link, so events are still written while the link is
 * broken. The link decides only how dependency checks and attribution queries are answered.
 */
#include "host/desktop/journal_reporting.h"

namespace loramel {

void JournalAnalytics::CheckDependencies(const Owner& owner, std::function<void(bool)> onAnswer) {
  _link.Ask(owner, std::move(onAnswer));
}

void JournalAnalytics::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
  Json values = Json::object();
  for (const auto& [key, value] : parameters) {
    // Whatever type the variant holds goes into JSON as that type, so a number stays a number and
    // is not turned into text.
    values[key] = std::visit([](const auto& held) { return Json(held); }, value);
  }
  _journal.Append({{"event", name}, {"parameters", std::move(values)}});
}

void JournalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  _journal.Append({{"userProperty", name}, {"value", value}});
}

void JournalAttribution::TrackEvent(const std::string& milestone) {
  Json entry = {{"event", milestone}};
  // A milestone without a configured token is still recorded, just without the `token` member.
  const auto token = _settings.attributionTokens.find(milestone);
  if (token != _settings.attributionTokens.end()) entry["token"] = token->second;
  _journal.Append(std::move(entry));
}

void JournalAttribution::TrackAdRevenue(const AdInfo& ad) {
  _journal.Append({{"adRevenue", ad.revenue},
                   {"currency", "USD"},
                   {"source", _settings.attributionSource},
                   {"network", ad.networkName},
                   {"placement", ad.networkPlacement},
                   {"unit", ad.adUnitIdentifier}});
}

void JournalAttribution::GetAttribution(const Owner& owner,
                                        std::function<void(const std::optional<Attribution>&)> onAnswer) {
  // The attribution is read when the link answers, not when the question is put, so a change made
  // in between is seen.
  _link.Ask(owner, [this, onAnswer](bool worked) { onAnswer(worked ? std::optional(attribution) : std::nullopt); });
}

void JournalCrashReporter::Report(Severity severity, std::string_view context, std::string_view message) {
  _journal.Append({{"fatal", severity == Severity::UNCAUGHT},
                   {"context", context},
                   {"message", message},
                   {"user", _userId},
                   {"keys", _keys}});
}

}  // namespace loramel
