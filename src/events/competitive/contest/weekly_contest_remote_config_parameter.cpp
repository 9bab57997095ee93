/*
 * Turns the contest's remote JSON text into typed settings, with a fallback where a member cannot
 * be used. The text is parsed into one cache that the readers share. Which text that is depends on
 * the last call that touched the cache: a stored copy, the value in force then, or, after a reset,
 * the value in force at the next read. The bottom button's flag is read and remembered apart from
 * the rest. A reward is first found as text by its rank and then parsed into a grant.
 */
#include "events/competitive/contest/weekly_contest_remote_config_parameter.h"

#include "core/prefs/player_prefs_manager.h"
#include "core/remote/remote_config_manager.h"
#include "economy/rewards/reward_text.h"
#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace loramel {
namespace {

constexpr RC KEY = RC::leaderboard_parameter_v2;
// The developer's switch leaves the decision to the remote value.
constexpr int DEV_SWITCH_REMOTE = -1;
constexpr int DEV_SWITCH_ON = 1;

struct ParameterCache {
  // Empty means not read yet. A null value inside means that the text held no object; it is kept
  // like any other, so bad text is not parsed again at each read.
  std::optional<Json> parameters;
  std::optional<bool> bottomNavigatorButton;
};

ParameterCache& Cache() { return LazyService<ParameterCache>(); }

// Anything but an object counts as no value at all.
Json ParseObject(const std::string& text) {
  // The last argument turns exceptions off: malformed text yields a discarded value, which is not
  // an object and so becomes null.
  Json value = Json::parse(text, nullptr, false);
  return value.is_object() ? value : Json();
}

// A number, or a text that reads as one.
std::optional<int> IntMember(const Json& parameters, std::string_view name) {
  // On a null value find returns the end, so a missing object reads like a missing member.
  const auto member = parameters.find(name);
  if (member == parameters.end()) return std::nullopt;
  if (member->is_number_integer()) {
    const auto value = member->get<int64_t>();
    if (value >= INT32_MIN && value <= INT32_MAX) return static_cast<int>(value);
    return std::nullopt;
  }
  if (member->is_string()) return ParseInt(Trim(member->get_ref<const std::string&>()));
  return std::nullopt;
}

// A missing or unreadable member does not equal 1 and reads as off. So does a JSON true, which is
// not a number here.
bool Flag(std::string_view name) { return IntMember(WeeklyContestRemoteConfigParameter::GetParameters(), name) == 1; }

// The pointer leads into the cache and must not be kept past a call that refills or resets it.
const Json* RewardsMember() {
  const Json& parameters = WeeklyContestRemoteConfigParameter::GetParameters();
  const auto rewards = parameters.find("rewards");
  return rewards != parameters.end() && rewards->is_object() ? &*rewards : nullptr;
}

}  // namespace

const Json& WeeklyContestRemoteConfigParameter::GetParameters() {
  auto& cache = Cache().parameters;
  if (!cache) cache = ParseObject(GetCurrentRawJson());
  return *cache;
}

std::string WeeklyContestRemoteConfigParameter::GetCurrentRawJson() { return Remote(KEY)->StringValue(); }

void WeeklyContestRemoteConfigParameter::SetCachedParameterFromRawJson(const std::string& text) {
  if (!text.empty()) Cache().parameters = ParseObject(text);
}

void WeeklyContestRemoteConfigParameter::SetCachedParameter() { Cache().parameters = ParseObject(GetCurrentRawJson()); }

void WeeklyContestRemoteConfigParameter::InvalidateCache() { Cache().parameters.reset(); }

bool WeeklyContestRemoteConfigParameter::IsActive() {
  using enum PlayerPrefKeys;
  const int devSwitch = PlayerPrefsManager::HasKey(DEV_WEEKLY_CONTEST_SYSTEM)
                            ? PlayerPrefsManager::GetInt(DEV_WEEKLY_CONTEST_SYSTEM)
                            : DEV_SWITCH_REMOTE;
  if (devSwitch != DEV_SWITCH_REMOTE) return devSwitch == DEV_SWITCH_ON;
  return Flag("isActive");
}

int WeeklyContestRemoteConfigParameter::GetStartingLevel() {
  return IntMember(GetParameters(), "starting_level").value_or(DEFAULT_STARTING_LEVEL);
}

bool WeeklyContestRemoteConfigParameter::IsPushTutorialAvailable() { return Flag("tutorial_push_isActive"); }

bool WeeklyContestRemoteConfigParameter::IsBottomNavigatorButtonEnable() {
  auto& known = Cache().bottomNavigatorButton;
  if (known) return *known;
  const auto value = IntMember(ParseObject(GetCurrentRawJson()), "bottom_button_system_enable");
  // This false is not remembered, so a value fetched later can still decide.
  if (!value) return false;
  known = *value == 1;
  return *known;
}

int WeeklyContestRemoteConfigParameter::GetBotCount() {
  const int count = IntMember(GetParameters(), "bot_count").value_or(DEFAULT_BOT_COUNT);
  return count > 0 ? count : DEFAULT_BOT_COUNT;
}

std::pair<int, int> WeeklyContestRemoteConfigParameter::GetLevelWordCountRange() {
  constexpr std::pair<int, int> FALLBACK = {DEFAULT_MIN_WORDS, DEFAULT_MAX_WORDS};
  const Json& parameters = GetParameters();
  const auto member = parameters.find("level_word_count");
  if (member == parameters.end() || !member->is_string()) return FALLBACK;
  const std::vector<std::string> pieces = Split(member->get_ref<const std::string&>(), "-");
  if (pieces.size() != 2) return FALLBACK;
  const auto min = ParseInt(Trim(pieces[0]));
  const auto max = ParseInt(Trim(pieces[1]));
  // The text "8-10" gives {8, 10}, while "10-8" and "0-5" give the fallback.
  if (!min || !max || *min < 1 || *max < *min) return FALLBACK;
  return {*min, *max};
}

std::optional<std::string> WeeklyContestRemoteConfigParameter::GetRewardString(int rank) {
  if (const Json* rewards = RewardsMember()) {
    const auto entry = rewards->find(std::to_string(rank));
    if (entry != rewards->end() && entry->is_string()) return entry->get<std::string>();
  }
  // Reached also when the remote object has no text for this rank. Rank 3 then gives the third
  // default, "c:200+h:2".
  if (rank < 1 || rank > std::ssize(DEFAULT_REWARDS)) return std::nullopt;
  return std::string(DEFAULT_REWARDS[rank - 1]);
}

std::optional<RewardInfo> WeeklyContestRemoteConfigParameter::GetRewardInfo(int rank) {
  const auto text = GetRewardString(rank);
  if (!text) return std::nullopt;
  try {
    return RewardInfo{ParseRewardSum(*text, ":"), CurrencyIncreaseReason::WEEKLY_CONTEST_REWARD};
  } catch (const std::exception& error) {
    // Text that cannot be parsed becomes no reward, so ClaimReward can still go on and leave the
    // result.
    ReportRecovered(fmt::format("the weekly contest's reward for rank {}", rank), error.what());
    return std::nullopt;
  }
}

int WeeklyContestRemoteConfigParameter::GetRewardedRankCount() {
  const Json* rewards = RewardsMember();
  // The manager compares ranks with this size, so the keys have to run from 1 without a gap: "1",
  // "2" and "3" make rank 3 the last one rewarded.
  return rewards ? static_cast<int>(rewards->size()) : static_cast<int>(std::size(DEFAULT_REWARDS));
}

}  // namespace loramel
