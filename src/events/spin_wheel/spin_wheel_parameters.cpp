/*
 * Turns the remote JSON value into the day's spin counts and eight weighted prizes. ParsePrizes
 * reads the slices in order, fills the gift boxes from a second list, and gets each weight from
 * SpinWheelRewardCalculator, which looks items up in two ItemTables. Too few slices, negative
 * table entries and items missing from a table that is asked for them end in Fail.
 */
#include "events/spin_wheel/spin_wheel_parameters.h"

#include <algorithm>
#include <limits>
#include <map>

#include "core/remote/json_object.h"
#include "economy/rewards/reward_text.h"
#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/base/unicode.h"

namespace loramel {
namespace {

constexpr std::string_view FALLBACK_BOX = "h|2+c|100";

// A number for each kind of item, from a text such as "c:30,h:6".
class ItemTable {
 public:
  ItemTable(const JsonObject& value, std::string_view member) : _member(member) {
    for (const std::string& entry : Split(value.String(member), ",")) {
      if (entry.empty()) continue;
      const auto [itemType, number] = ParseReward(entry, ":");
      if (number < 0) Fail("\"{}\" has the negative entry {}.", member, Quote(entry));
      // The first entry for an item wins: "c:30,c:50" gives 30.
      _numbers.try_emplace(itemType, number);
    }
  }

  float At(ItemType itemType) const {
    if (!_numbers.contains(itemType)) Fail("\"{}\" lacks an item that is on the wheel.", _member);
    return static_cast<float>(_numbers.at(itemType));
  }

 private:
  // Not a copy: the text passed in must outlive the table, as the literals below do.
  std::string_view _member;
  std::map<ItemType, int> _numbers;
};

// Among slices of one item, the larger amounts come up less often.
class SpinWheelRewardCalculator {
 public:
  explicit SpinWheelRewardCalculator(const JsonObject& value)
      : _weights(value, "weights"), _dividers(value, "divider") {}

  float GetWeight(const Rewards& rewards) const {
    if (rewards.size() > 1) return _weights.At(ItemType::GIFT_BOX);
    const auto [itemType, amount] = rewards.front();
    // A single item never looks at its divider, so "divider" may leave it out.
    if (amount == 1) return _weights.At(itemType);
    // With weight 30 and divider 2, an amount of 100 gives 30 / 20 = 1.5. An amount of 3 gives
    // 0.6, which is raised to 1, so small amounts keep the full weight and a divider of 0 causes
    // no division by zero.
    return _weights.At(itemType) / std::max(static_cast<float>(amount) * _dividers.At(itemType) / 10, 1.0f);
  }

 private:
  ItemTable _weights;
  ItemTable _dividers;
};

std::vector<SpinWheelPrize> ParsePrizes(const JsonObject& value) {
  std::vector<std::string> slices = Split(value.String("slices"), ",");
  if (std::ssize(slices) < SpinWheelParameters::SLICE_COUNT) Fail("\"slices\" has only {} entries.", slices.size());
  slices.resize(SpinWheelParameters::SLICE_COUNT);

  std::vector<std::string> boxes = Split(value.Has("boxRewards") ? value.String("boxRewards") : "", ",");
  // One entry for each slice, so nextBox cannot run past the end even if all are boxes. Surplus
  // entries are cut.
  boxes.resize(slices.size());
  std::ranges::replace(boxes, std::string(), FALLBACK_BOX);
  auto nextBox = boxes.begin();

  const SpinWheelRewardCalculator calculator(value);
  std::vector<SpinWheelPrize> prizes;
  for (const std::string& slice : slices) {
    const bool isBox = GetRewardType(Split(slice, ":").front()) == ItemType::GIFT_BOX;
    // Boxes are matched by their order among the box slices, not by slice index: boxes at indices
    // 2 and 5 take the first and second entries.
    const Rewards rewards = isBox ? ParseRewardSum(*nextBox++) : Rewards{ParseReward(slice, ":")};
    prizes.push_back({rewards, calculator.GetWeight(rewards)});
  }
  return prizes;
}

}  // namespace

SpinWheelParameters SpinWheelParameters::Parse(const JsonObject& value) {
  return {.isActive = value.Flag("isActive"),
          .freeSpinCount = value.Int("freespincount", 0, std::numeric_limits<int>::max()),
          .adSpinCount = value.Int("spincount", 0, std::numeric_limits<int>::max()),
          .prizes = ParsePrizes(value)};
}

}  // namespace loramel
