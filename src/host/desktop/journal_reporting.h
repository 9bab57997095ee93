/*
 * Three services share one pattern: each owns a journal with its own file name, so their records
 * do not mix. Analytics and attribution also hold a link that governs their answers, while the
 * crash reporter has none and writes whatever the state of the links.
 */
#pragma once

#include "host/desktop/journal.h"
#include "host/reporting.h"
#include "host/service_link.h"
#include "host/settings.h"

// Analytics, attribution and crash reports that stay on the player's computer, as journals in the data folder.
namespace loramel {

// The link is held by reference and must outlive this object.
class JournalAnalytics final : public AnalyticsService {
 public:
  JournalAnalytics(const std::filesystem::path& dataFolder, ServiceLink& link)
      : _journal(dataFolder / "analytics.jsonl"), _link(link) {}

  void CheckDependencies(const Owner& owner, std::function<void(bool)> onAnswer) override;
  void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;

 private:
  Journal _journal;
  ServiceLink& _link;
};

class JournalAttribution final : public AttributionService {
 public:
  JournalAttribution(const std::filesystem::path& dataFolder, const Settings& settings, ServiceLink& link)
      : _journal(dataFolder / "attribution.jsonl"), _settings(settings), _link(link) {}

  // Reads the link's present state directly, without queueing a question as `GetAttribution` does.
  bool IsStarted() const override { return _link.IsWorking(); }
  void TrackEvent(const std::string& milestone) override;
  void TrackAdRevenue(const AdInfo& ad) override;
  void GetAttribution(const Owner& owner, std::function<void(const std::optional<Attribution>&)> onAnswer) override;

  // What `GetAttribution` hands out while the link works; it is public and can be replaced at any
  // time.
  Attribution attribution{.network = "Organic"};

 private:
  Journal _journal;
  // Not a copy: the settings must outlive this object, and tokens are looked up in them at each
  // event.
  const Settings& _settings;
  ServiceLink& _link;
};

class JournalCrashReporter final : public CrashReporter {
 public:
  explicit JournalCrashReporter(const std::filesystem::path& dataFolder) : _journal(dataFolder / "crashes.jsonl") {}

  void SetUserId(const std::string& id) override { _userId = id; }
  // The last value set for a key wins, and it goes into each later report until it is replaced.
  void SetCustomKey(const std::string& key, const std::string& value) override { _keys[key] = value; }
  void Report(Severity severity, std::string_view context, std::string_view message) override;

 private:
  Journal _journal;
  std::string _userId;
  std::map<std::string, std::string> _keys;
};

}  // namespace loramel
