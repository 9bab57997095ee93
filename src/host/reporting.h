#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/owner.h"
#include "host/ad_info.h"

namespace loramel {

using AnalyticsValue = std::variant<std::string, double>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  virtual void CheckDependencies(const Owner& owner, std::function<void(bool available)> onAnswer) = 0;
  virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

// Which advertisement brought the player to the game.
struct Attribution {
  std::string network;
  std::string campaign;
  std::string adGroup;
  std::string creative;
};

class AttributionService {
 public:
  virtual ~AttributionService() = default;

  virtual bool IsStarted() const = 0;
  // The settings give each milestone's token.
  virtual void TrackEvent(const std::string& milestone) = 0;
  virtual void TrackAdRevenue(const AdInfo& ad) = 0;
  virtual void GetAttribution(const Owner& owner, std::function<void(const std::optional<Attribution>&)> onAnswer) = 0;
};

// The app passes on to it whatever the `ErrorReporter` hears. An uncaught error counts as fatal.
class CrashReporter {
 public:
  virtual ~CrashReporter() = default;

  // Both go with every later report.
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
  virtual void Report(Severity severity, std::string_view context, std::string_view message) = 0;
};

}  // namespace loramel
