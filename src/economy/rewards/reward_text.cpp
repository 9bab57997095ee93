/*
 * Parses the small grammar of reward texts by splitting at one separator per layer: commas between
 * milestones, a dash after the threshold, plus signs between rewards, and a bar or the caller's
 * separator between code and amount. Every number passes through ParseRewardNumber, so malformed
 * ones fail in a single place.
 */
#include "economy/rewards/reward_text.h"

#include <utility>

#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/base/unicode.h"

namespace loramel {
namespace {

// Coins have no row: "c" becomes coins through the default of GetRewardType, as would a mistyped
// code. Codes must be lower case here, because the lookup lowers its input first.
constexpr std::pair<std::string_view, ItemType> ITEM_CODES[] = {
    {"h", ItemType::HINT},
    {"p", ItemType::SECOND_HINT},
    {"d", ItemType::DAILY_FLOWER},
    {"l", ItemType::LEGENDARY_FLOWER},
    {"b", ItemType::GIFT_BOX},
    {"hd", ItemType::HINT_DISCOUNT},
    {"pd", ItemType::SECOND_HINT_DISCOUNT},
};

std::pair<std::string, std::string> FirstTwoItems(std::string_view text, std::string_view separator) {
  const auto items = Split(text, separator);
  // Parts after the second are dropped, so "c|50|7" reads as 50 coins.
  if (items.size() < 2) Fail("The reward text {} lacks its \"{}\".", Quote(text), separator);
  return {items[0], items[1]};
}

}  // namespace

ItemType GetRewardType(std::string_view code) {
  const std::string lowerCode = ToLowerAscii(code);
  for (const auto& [itemCode, itemType] : ITEM_CODES) {
    if (itemCode == lowerCode) return itemType;
  }
  return ItemType::COIN;
}

int ParseRewardNumber(std::string_view text) {
  const auto number = ParseInt(text);
  if (!number) Fail("A reward text has {} where a whole number belongs.", Quote(text));
  return *number;
}

Reward ParseReward(std::string_view text, std::string_view separator) {
  const auto [code, amount] = FirstTwoItems(text, separator);
  return {GetRewardType(code), ParseRewardNumber(amount)};
}

Rewards ParseRewardSum(std::string_view text, std::string_view separator) {
  Rewards rewards;
  for (const std::string& item : Split(text, "+")) rewards.push_back(ParseReward(item, separator));
  return rewards;
}

int CountCoins(const Rewards& rewards) {
  int coins = 0;
  for (const Reward& reward : rewards) coins += reward.itemType == ItemType::COIN ? reward.amount : 0;
  return coins;
}

std::vector<Milestone> ParseMilestones(std::string_view text) {
  std::vector<Milestone> milestones;
  for (const std::string& entry : Split(text, ",")) {
    // "7-c|100+h|1" splits into threshold 7 and the sum "c|100+h|1", which gives 100 coins and one
    // hint. Entries keep the order of the text and are not sorted.
    const auto [threshold, rewards] = FirstTwoItems(entry, "-");
    milestones.push_back({ParseRewardNumber(threshold), ParseRewardSum(rewards)});
  }
  return milestones;
}

}  // namespace loramel
