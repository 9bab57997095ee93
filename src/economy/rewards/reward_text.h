#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "payloads/reward_info.h"

namespace loramel {

// The short texts in which remote values describe rewards. A text that breaks its grammar throws.

// The item that a code such as "h" or "hd" stands for, in either case. An unknown code means coins.
ItemType GetRewardType(std::string_view code);

// A whole number within a reward text.
int ParseRewardNumber(std::string_view text);

// "c|50"
Reward ParseReward(std::string_view text, std::string_view separator = "|");

// "c|100+h|2"
Rewards ParseRewardSum(std::string_view text, std::string_view separator = "|");

int CountCoins(const Rewards& rewards);

// A point on a progress track, and what reaching it pays.
struct Milestone {
  int threshold = 0;
  Rewards rewards;

  bool operator==(const Milestone&) const = default;
};

// "3-c|50,7-c|100+h|1"
std::vector<Milestone> ParseMilestones(std::string_view text);

}  // namespace loramel
