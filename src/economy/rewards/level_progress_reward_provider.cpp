/*
 * Expands a reward pattern into a map from level to reward, then answers questions about levels
 * from it. Levels up to the last milestone are looked up in the map; those beyond it are worked
 * out from the last group, kept in _loop. SetPattern must succeed once before a query, or the
 * query throws.
 */
#include "economy/rewards/level_progress_reward_provider.h"

#include "economy/rewards/reward_text.h"
#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/base/unicode.h"

namespace loramel {
namespace {

// The first group covers levels 1 to 8 and pays at 4 and 8; the second goes on from 9 and pays
// first at 14.
constexpr std::string_view BUILT_IN_PATTERN = "2-E,E,E,H:3|5-E,E,E,E,E,H:4|30-E,E,E,E,E,E,E,E,E,H:5";
// Lower case, because SetPattern lowers the whole pattern before it is parsed.
constexpr std::string_view NO_REWARD = "e";

}  // namespace

void LevelProgressRewardProvider::SetPattern(const std::string& pattern) {
  // Before the first call _pattern holds no value, which equals no text, so even an empty pattern
  // gets built then.
  if (pattern == _pattern) return;
  CreateRewardDict(ToLowerAscii(pattern.empty() ? BUILT_IN_PATTERN : pattern));
  // Stored last: if the line above throws, the old text stays beside the old rewards.
  _pattern = pattern;
}

bool LevelProgressRewardProvider::HasReward(int completedLevel) const {
  const int lastListed = GetLastListedLevel();
  if (completedLevel <= lastListed) return _rewardDict.contains(completedLevel);
  // With the last milestone at 8 and a loop of four, level 9 maps to entry 0 and level 12 to entry
  // 3.
  return !_loop[(completedLevel - lastListed - 1) % std::ssize(_loop)].empty();
}

LevelProgressRewardInfo LevelProgressRewardProvider::GetNextReward(int level) const {
  const int lastListed = GetLastListedLevel();
  if (level <= lastListed) {
    // Finds an entry in every case, since the level is not above the map's last key.
    const auto next = _rewardDict.lower_bound(level);
    return {next->second, next == _rewardDict.begin() ? 0 : std::prev(next)->first, next->first};
  }
  const int period = static_cast<int>(_loop.size());
  // Integer division counts the whole loops already passed. With the last milestone at 8 and a
  // period of 4, level 12 gives the stretch 8 to 12, and level 13 gives 12 to 16.
  const int start = lastListed + (level - lastListed - 1) / period * period;
  return {_rewardDict.at(lastListed), start, start + period};
}

std::vector<Rewards> LevelProgressRewardProvider::ParseEntries(const std::string& entries) const {
  std::vector<Rewards> levels;
  for (const std::string& entry : Split(entries, ",")) {
    // Added before the entry is examined, so a level without a reward still takes its place as an
    // empty element.
    Rewards& rewards = levels.emplace_back();
    if (entry == NO_REWARD) continue;
    const auto items = Split(entry, ":");
    if (items.size() < 2) Fail("LevelProgressRewardProvider: the entry {} lacks its multiplier.", Quote(entry));
    const int multiplier = ParseRewardNumber(items[1]);
    rewards = _getPackage(items[0]);
    for (Reward& reward : rewards) reward.amount *= multiplier;
  }
  return levels;
}

void LevelProgressRewardProvider::CreateRewardDict(const std::string& pattern) {
  std::map<int, Rewards> rewardDict;
  std::vector<Rewards> entries;
  int level = 1;
  for (const std::string& group : Split(pattern, "|")) {
    const auto items = Split(group, "-");
    const bool hasCount = items.size() > 1;
    // Parsed once per group, so all repeats share the same drawn amounts. After the loop this
    // holds the last group, which becomes _loop.
    entries = ParseEntries(items[hasCount ? 1 : 0]);
    for (int repeats = hasCount ? ParseRewardNumber(items[0]) : 1; repeats > 0; --repeats) {
      for (const Rewards& rewards : entries) {
        if (!rewards.empty()) rewardDict[level] = rewards;
        // Counts levels without a reward too, which keeps the map's keys equal to real level
        // numbers.
        ++level;
      }
    }
  }
  // Fails while the results are still in local variables, so the members keep the previous
  // pattern's rewards.
  if (rewardDict.empty()) Fail("LevelProgressRewardProvider: the pattern {} has no reward.", Quote(pattern));
  _rewardDict = std::move(rewardDict);
  _loop = std::move(entries);
}

int LevelProgressRewardProvider::GetLastListedLevel() const {
  if (_rewardDict.empty()) Fail("LevelProgressRewardProvider: no pattern has been set yet.");
  return _rewardDict.rbegin()->first;
}

}  // namespace loramel
