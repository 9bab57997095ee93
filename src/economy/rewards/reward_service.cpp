/*
 * Turns the reward texts of remote values into typed rewards. ReadRemoteValues, subscribed in the
 * constructor, replaces the package dictionary and then hands the milestone pattern to the
 * level-progress provider, which comes back to GetRewardPackage for the rewards behind a package
 * id. The static methods touch no state and only pass texts to the parsers of reward_text.
 */
#include "economy/rewards/reward_service.h"

#include "core/random/random_picks.h"
#include "core/remote/remote_config_manager.h"
#include "economy/rewards/reward_text.h"
#include "engine/base/strings.h"

namespace loramel {
namespace {

constexpr Reward FALLBACK_REWARD{ItemType::COIN, 25};
constexpr int RANGE_STEP = 5;

// "50", or a range such as "20-40".
int DrawAmount(std::string_view text) {
  // Only the first two parts of a range count, so "20-40-60" draws between 20 and 40.
  const auto ends = Split(text, "-");
  if (ends.size() == 1) return ParseRewardNumber(text);
  return GetRandomWithCustomIncrements(ParseRewardNumber(ends[0]), ParseRewardNumber(ends[1]), RANGE_STEP);
}

RewardPackageData ParsePackage(const JsonObject& package) {
  const auto codes = Split(package.String("item_types"), ",");
  const auto amounts = Split(package.String("item_amounts"), ",");
  // Codes and amounts are paired by position. Too few amounts fail the package, while surplus ones
  // go unread: "h,b" with "2,1,9" gives two hints and one gift box.
  if (amounts.size() < codes.size()) Fail("RewardService: the package \"{}\" lacks an amount.", package.Key());
  RewardPackageData data;
  for (size_t i = 0; i < codes.size(); ++i)
    data.rewardList.push_back({GetRewardType(codes[i]), DrawAmount(amounts[i])});
  return data;
}

std::map<std::string, RewardPackageData> ParsePackages(const JsonObject& value) {
  std::map<std::string, RewardPackageData> packages;
  for (const JsonObjectPtr& package : value.At("packages").DictValue())
    packages.emplace(package->Key(), ParsePackage(*package));
  return packages;
}

}  // namespace

// The lambda looks a package up at the moment it is called, so it finds the dictionary as last
// read.
RewardService::RewardService()
    : _levelProgress([this](const std::string& id) { return GetRewardPackage(id).rewardList; }) {
  SubscribeToRemoteConfig(*this, &RewardService::ReadRemoteValues);
}

Reward RewardService::GetRewardInfo(std::string_view text) { return ParseReward(text); }

Rewards RewardService::GetMultipleRewardInfo(const std::vector<std::string>& texts) {
  Rewards rewards;
  for (const std::string& text : texts) std::ranges::copy(ParseRewardSum(text), std::back_inserter(rewards));
  return rewards;
}

RewardInfo RewardService::GetRewardsInfo(std::string_view text, CurrencyIncreaseReason reason) {
  return {ParseRewardSum(text, ":"), reason};
}

RewardPackageData RewardService::GetRewardPackage(const std::string& id) const {
  if (const auto found = _rewardPackageDict.find(id); found != _rewardPackageDict.end()) return found->second;
  ReportRecovered("RewardService", "Reward package with id " + id + " not found");
  return {{FALLBACK_REWARD}};
}

void RewardService::ReadRemoteValues() {
  // Packages come before the pattern, so that a milestone naming a package id is looked up among
  // the new ones.
  _rewardPackageDict = ParseRemote(RC::reward_packages_v2, ParsePackages);
  ParseRemote(RC::level_progress_rewards,
              [this](const JsonObject& value) { _levelProgress.SetPattern(value.StringValue()); });
}

}  // namespace loramel
