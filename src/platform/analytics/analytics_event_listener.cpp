/*
 * Turns game events from the bus into three kinds of report. The constructor subscribes one
 * handler for each event type. Handlers that call `LogEvent` pass through its startup check and
 * sampling, while `Track` hands a milestone name straight to the attribution service. Ad
 * impressions go directly to the host's analytics, around the sampling. Milestones are judged from
 * numbers held in the player prefs or carried by the event. Two stored prefs keep the campaign
 * answer and the revenue milestones from being reported again in later runs.
 */
#include "platform/analytics/analytics_event_listener.h"

#include "core/prefs/player_prefs_manager.h"
#include "core/services/event_bus.h"
#include "host/host.h"
#include "host/identity.h"
#include "host/reporting.h"
#include "payloads/core.h"
#include "payloads/daily.h"
#include "payloads/economy.h"
#include "payloads/level.h"
#include "payloads/platform.h"
#include "platform/analytics/analytics_platform.h"
#include "platform/analytics/level_parameters.h"

namespace loramel {
namespace {

using enum PlayerPrefKeys;

constexpr int ANALYTICS_LEVELS[] = {5, 10, 15, 20, 25, 30, 40, 50, 75, 100, 150, 200};
constexpr int ATTRIBUTION_LEVELS[] = {10, 20, 50, 80, 150, 300, 500, 750, 1000, 1500, 2500, 5000};
constexpr int ATTRIBUTION_DAILY_COUNTS[] = {1, 3, 7, 14, 30};
// Must stay in ascending order, because `TrackRevenueMilestone` keeps the last amount that was
// passed.
constexpr int ATTRIBUTION_REVENUE_CENTS[] = {10, 30, 60, 100, 200, 300, 500, 1000};

// In the order of their enumerations.
constexpr std::array ITEM_TYPE_NAMES = {
    "COIN",     "HINT",          "SECOND_HINT",         "NO_AD", "DAILY_FLOWER", "LEGENDARY_FLOWER", "",
    "GIFT_BOX", "HINT_DISCOUNT", "SECOND_HINT_DISCOUNT"};
constexpr std::array VIDEO_SOURCE_NAMES = {"NONE",        "SHOP_COIN",       "SHOP_POPUP_COIN", "CHEAT",
                                           "EXTRA_WORDS", "INGAME_REWARDED", "SPINWHEEL"};

// Looks for an exact match, so a number that jumps past a milestone does not count as reaching it.
bool IsAmong(int number, std::span<const int> milestones) { return std::ranges::count(milestones, number) > 0; }

void Track(const std::string& milestone) { Host::Get().attribution->TrackEvent(milestone); }

void OnLevelStarted(const LevelStartedEvent& event) {
  LogEvent("level_started", LevelParameters(*event.saveData, event.progressMode, event.levelType));
}

// Completed levels are logged in each mode, but only the default mode goes on to the milestones.
// The level comes from the prefs and not from the event, so the number reported is the one stored
// when this handler runs.
void OnLevelCompleted(const LevelCompletedEvent& event) {
  LogEvent("level_completed", LevelParameters(*event.saveData, event.progressMode, event.levelType));
  if (event.progressMode != ProgressMode::DEFAULT) return;
  const int level = PlayerPrefsManager::GetInt(PLAYER_LEVEL);
  // The two tables are independent. Level 20 is in both, so it logs "level_reached_20" and tracks
  // "level_20"; level 25 is only logged, and level 80 is only tracked.
  if (IsAmong(level, ANALYTICS_LEVELS)) LogEvent(fmt::format("level_reached_{}", level));
  if (IsAmong(level, ATTRIBUTION_LEVELS)) {
    Track(fmt::format("level_{}", level));
    Host::Get().socialNetwork->LogLevelAchieved(level);
  }
}

void OnDailyLevelStarted(const DailyLevelStartedEvent& event) {
  LogEvent("daily_level_started", StatisticParameters(*event.saveData));
}

void OnDailyLevelCompleted(const DailyLevelCompletedEvent& event) {
  LogEvent("daily_level_completed", StatisticParameters(*event.saveData));
  // The milestone runs one behind the stored count: a stored 4 tracks "daily_3", and a stored 1
  // gives 0, which is no milestone.
  const int count = PlayerPrefsManager::GetInt(DAILY_TOTAL_FINISHED_COUNT) - 1;
  if (IsAmong(count, ATTRIBUTION_DAILY_COUNTS)) Track(fmt::format("daily_{}", count));
}

void OnCurrencyChanged(const CurrencyChangedEvent& event) {
  // The enumeration value is the index into the names. `at` throws for a value beyond the table,
  // so a new item type needs its name added at the same position.
  LogEvent("currency_changed", {{"currency_type", ITEM_TYPE_NAMES.at(static_cast<size_t>(event.itemType))},
                                {"change", std::to_string(event.difference)},
                                {"reason", event.changeReason},
                                {"current_value", std::to_string(event.currentAmount)}});
}

void OnLanguageChanged(const LanguageChangedEvent& event) {
  LogEvent("language_changed",
           {{"selected_language", event.selectedLanguage}, {"previous_language", event.previousLanguage}});
}

void OnNameChanged(const ProfileNameEditAnalyticsEvent& event) {
  LogEvent("user_name_changed",
           {{"user_name", event.currentProfileName}, {"language", PlayerPrefsManager::GetString(GAME_LANGUAGE)}});
}

// Never sampled: revenue is summed from these.
void LogImpression(const OnAdRevenueEvent& event) {
  // Goes around `LogEvent`, so nothing here checks that analytics has started. The caller has to
  // do it.
  const AdInfo& ad = event.adInfo;
  const bool isRewarded = ad.adFormat.find("REWARD") != std::string::npos;
  // The source belongs to rewarded videos only. For other formats "NONE" is sent, whatever the
  // event carries.
  const auto source = isRewarded ? event.rewardVideoSourceType : RewardVideoSourceType::NONE;
  Host::Get().analytics->LogEvent("ad_impression",
                                  {{"level", std::to_string(event.level)},
                                   {"ad_platform", Host::Get().settings.adPlatformName},
                                   {"ad_source", ad.networkName},
                                   {"ad_unit_name", ad.adUnitIdentifier},
                                   {"ad_format", ad.adFormat},
                                   {"value", ad.revenue},
                                   {"currency", "USD"},
                                   {"rewarded_video_source", VIDEO_SOURCE_NAMES.at(static_cast<size_t>(source))}});
}

// A jump over several milestones tracks only the highest.
void TrackRevenueMilestone(float totalCents) {
  // Zero stands for no milestone passed yet.
  int highest = 0;
  for (const int cents : ATTRIBUTION_REVENUE_CENTS) {
    // The comparison is strict: a total of exactly 30 cents still counts as the 10 milestone.
    if (totalCents > static_cast<float>(cents)) highest = cents;
  }
  // The stored value is the highest milestone tracked so far, so each is tracked once per install.
  // With 10 stored, a total of 70 stores 60 and tracks "revenue_60"; the 30 that was jumped over
  // is not tracked later, since 60 is already stored.
  if (highest == 0 || PlayerPrefsManager::GetInt(REVENUE_REACHED_EVENT_FIRED_KEY) >= highest) return;
  PlayerPrefsManager::SetInt(REVENUE_REACHED_EVENT_FIRED_KEY, highest);
  Track(fmt::format("revenue_{}", highest));
}

// Attribution and the milestone do not depend on the analytics platform, so they go ahead even
// when it failed to start. Only the impression needs it.
void OnAdRevenue(const OnAdRevenueEvent& event) {
  Host::Get().attribution->TrackAdRevenue(event.adInfo);
  if (AnalyticsPlatform::IsInitialized()) LogImpression(event);
  TrackRevenueMilestone(event.totalRevenue);
}

// An empty answer leaves the flag unset, so a later `AttributionCampaignEvent` can ask again.
void OnCampaignAnswer(const std::optional<Attribution>& answer) {
  // The main scene may have started, and asked, again before the first answer came.
  if (!answer || PlayerPrefsManager::GetBool(ATTRIBUTION_CAMPAIGN_LOG_SENT)) return;
  EventParameters parameters;
  AddCampaignParameter(parameters, "network", answer->network);
  AddCampaignParameter(parameters, "campaign", answer->campaign);
  AddCampaignParameter(parameters, "ad_group", answer->adGroup);
  AddCampaignParameter(parameters, "creative", answer->creative);
  LogEvent("adjust_campaign_response", parameters);
  Host::Get().analytics->SetUserProperty("adj_network", answer->network);
  Host::Get().analytics->SetUserProperty("adj_campaign", answer->campaign);
  // Set last. From here on `RequestCampaign` returns at once, and a second answer still under way
  // is dropped by the check above.
  PlayerPrefsManager::SetBool(ATTRIBUTION_CAMPAIGN_LOG_SENT, true);
}

}  // namespace

AnalyticsEventListener::AnalyticsEventListener() {
  Subscribe<LevelStartedEvent>(*this, OnLevelStarted);
  Subscribe<LevelCompletedEvent>(*this, OnLevelCompleted);
  Subscribe<DailyLevelStartedEvent>(*this, OnDailyLevelStarted);
  Subscribe<DailyLevelCompletedEvent>(*this, OnDailyLevelCompleted);
  Subscribe<InterstitialDisplayedEvent>(*this, [] { Track("interstitial"); });
  Subscribe<RewardedVideoDisplayedEvent>(*this, [] { Track("rewarded_video"); });
  Subscribe<CurrencyChangedEvent>(*this, OnCurrencyChanged);
  Subscribe<OnAdRevenueEvent>(*this, OnAdRevenue);
  Subscribe<LanguageChangedEvent>(*this, OnLanguageChanged);
  // A member, unlike the other handlers, because the attribution request needs an owner to be
  // passed along.
  Subscribe<AttributionCampaignEvent>(*this, &AnalyticsEventListener::RequestCampaign);
  Subscribe<ProfileNameEditAnalyticsEvent>(*this, OnNameChanged);
}

// Does nothing until both services are up, and keeps no note of the attempt. The request is made
// only when an `AttributionCampaignEvent` arrives after that.
void AnalyticsEventListener::RequestCampaign() {
  AttributionService& attribution = *Host::Get().attribution;
  if (PlayerPrefsManager::GetBool(ATTRIBUTION_CAMPAIGN_LOG_SENT)) return;
  // Analytics must be running too: `LogEvent` would drop the answer otherwise, and
  // `OnCampaignAnswer` would still mark it as sent.
  if (attribution.IsStarted() && AnalyticsPlatform::IsInitialized())
    attribution.GetAttribution(*this, OnCampaignAnswer);
}

}  // namespace loramel
