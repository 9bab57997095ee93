#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/owner.h"

namespace loramel {

class SeededRandom;

// Names the generated opponents: mostly from a pool for the player's language, and one in five as a guest.
//
// Nobody is called like the player, and nobody is in the weekly contest and a recent duel at once. Every draw comes
// from the caller's generator, in an order that must not change.
class BotNicknameService : public Owner {
 public:
  using Names = std::vector<std::string>;
  using NameSet = std::set<std::string>;

  // Reads the resource "WeeklyContest/nicknames".
  BotNicknameService();
  // Each line is "nickname#language".
  explicit BotNicknameService(const std::vector<std::string>& lines);

  // Distinct names, which become the reserved ones.
  Names AllocateWeeklyNames(int count, SeededRandom& random);
  // Duels avoid these.
  void SetWeeklyReservedNames(const Names& names);
  // Differs from the last five, which are remembered across runs.
  std::string AllocateVersusOpponentName(SeededRandom& random);
  // A name that is not in `exclude`. A guest's name is added to it.
  std::string PickReplacementName(NameSet& exclude, SeededRandom& random) const;

 private:
  // The language's own, then the English one.
  std::vector<const Names*> Pools() const;
  const Names* FindPool(std::string_view language) const;
  void RemovePlayerName();
  void RememberVersusOpponent(const std::string& name);

  // By language, in capitals.
  std::map<std::string, Names> _pools;
  NameSet _weeklyReservedNames;
  // Oldest first.
  Names _recentVersusOpponents;
};

}  // namespace loramel
