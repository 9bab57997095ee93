/*
 * Hands out names for generated opponents from pools read as "nickname#language" lines, and makes
 * up guest names for the rest. Weekly names and duel names shut each other out: a weekly draw
 * avoids the recent duel opponents, and a duel avoids both those and the reserved weekly names.
 * The recent opponents are loaded at construction and saved after each duel name. The number and
 * order of draws decide the outcome for a given seed, so a draw added, dropped or moved changes
 * the names that follow.
 */
#include "events/competitive/bots/bot_nickname_service.h"

#include "core/localization/devad_localization.h"
#include "core/prefs/player_prefs_serialized_data_handler.h"
#include "core/random/shuffles.h"
#include "core/services/event_bus.h"
#include "core/utils/guest_name_generator.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "events/competitive/bots/resource_lines.h"
#include "payloads/menu.h"

namespace loramel {
namespace {

using Names = BotNicknameService::Names;
using NameSet = BotNicknameService::NameSet;

constexpr std::string_view NICKNAMES_RESOURCE_PATH = "WeeklyContest/nicknames";
constexpr std::string_view FALLBACK_LANGUAGE_KEY = "English";
constexpr float GUEST_NAME_RATIO = 0.2f;
constexpr int REMEMBERED_VERSUS_OPPONENTS = 5;
// After this many taken names a guest gets a number at the end.
constexpr int GUEST_NAME_ATTEMPTS = 100;

struct RecentNamesData {
  Names names;
};
LORAMEL_JSON_RECORD(RecentNamesData, names)

PlayerPrefsSerializedDataHandler<RecentNamesData> RecentNamesStore() {
  return PlayerPrefsSerializedDataHandler<RecentNamesData>(PlayerPrefKeys::VERSUS_RECENT_OPPONENT_NAMES);
}

Names Without(Names pool, const NameSet& exclude) {
  std::erase_if(pool, [&](const std::string& name) { return exclude.contains(name); });
  return pool;
}

// Shuffles just as far as needed, with one draw for each candidate looked at, and stops at the
// target. A nickname listed twice in the pool costs a draw but is refused by the set. A pool that
// is too small leaves the rest to the next one.
void FillUniqueFromPool(Names& names, int target, const Names& pool, NameSet& used, SeededRandom& random) {
  Names candidates = Without(pool, used);
  const int count = static_cast<int>(candidates.size());
  for (int i = 0; i < count && std::ssize(names) < target; ++i) {
    std::swap(candidates[i], candidates[i + random.Next(count - i)]);
    if (used.insert(candidates[i]).second) names.push_back(candidates[i]);
  }
}

// One draw among the entries that are not excluded; none, and no draw, when there are none.
std::optional<std::string> PickFromPool(const Names& pool, const NameSet& exclude, SeededRandom& random) {
  const Names candidates = Without(pool, exclude);
  if (candidates.empty()) return std::nullopt;
  return GetRandomElement(candidates, random);
}

std::string GenerateUniqueGuestName(NameSet& used, SeededRandom& random) {
  for (int attempt = 0;; ++attempt) {
    std::string name = GenerateGuestName(random);
    // The attempt after the first hundred adds 0, the next adds 1 and so on, so the search gets
    // out even when the plain names are used up.
    if (attempt >= GUEST_NAME_ATTEMPTS) name += std::to_string(attempt - GUEST_NAME_ATTEMPTS);
    if (used.insert(name).second) return name;
  }
}

}  // namespace

BotNicknameService::BotNicknameService() : BotNicknameService(ReadResourceLines(NICKNAMES_RESOURCE_PATH)) {}

BotNicknameService::BotNicknameService(const std::vector<std::string>& lines)
    : _recentVersusOpponents(RecentNamesStore().LoadOrCreateNew().names) {
  for (const std::string_view line : lines) {
    // The first mark splits the line, so a nickname cannot contain one. " Comet # english" puts
    // "Comet" into the pool "ENGLISH"; a line without a mark, or with nothing on one side of it,
    // is skipped.
    const size_t mark = line.find('#');
    if (mark == std::string_view::npos) continue;
    const std::string_view nickname = Trim(line.substr(0, mark));
    const std::string_view language = Trim(line.substr(mark + 1));
    if (!nickname.empty() && !language.empty()) _pools[ToUpperAscii(language)].emplace_back(nickname);
  }
  RemovePlayerName();
  Subscribe<OnProfileEditEvent>(*this, &BotNicknameService::RemovePlayerName);
}

Names BotNicknameService::AllocateWeeklyNames(int count, SeededRandom& random) {
  const bool hasPools = FindPool(FALLBACK_LANGUAGE_KEY) != nullptr;
  // For 50 names this makes 10 guests and leaves 40 to the pools. Without an English pool all are
  // guests, even if the player's language has one, and the pools are then asked for none.
  const int guests = hasPools ? RoundToInt(static_cast<float>(count) * GUEST_NAME_RATIO) : count;

  Names names;
  NameSet used(_recentVersusOpponents.begin(), _recentVersusOpponents.end());
  for (const Names* pool : Pools()) FillUniqueFromPool(names, count - guests, *pool, used, random);
  while (std::ssize(names) < count) names.push_back(GenerateUniqueGuestName(used, random));
  // The guests stand at the end until this mixes them in.
  ShuffleFromBack(names, random);
  SetWeeklyReservedNames(names);
  return names;
}

void BotNicknameService::SetWeeklyReservedNames(const Names& names) {
  _weeklyReservedNames = {names.begin(), names.end()};
}

std::string BotNicknameService::AllocateVersusOpponentName(SeededRandom& random) {
  NameSet exclude = _weeklyReservedNames;
  exclude.insert(_recentVersusOpponents.begin(), _recentVersusOpponents.end());
  // This draw comes first and is made even when no pool has a name left, so the sequence starts
  // alike in either case.
  const bool isGuest = random.NextDouble() < static_cast<double>(GUEST_NAME_RATIO);
  std::string name = isGuest ? GenerateUniqueGuestName(exclude, random) : PickReplacementName(exclude, random);
  RememberVersusOpponent(name);
  return name;
}

std::string BotNicknameService::PickReplacementName(NameSet& exclude, SeededRandom& random) const {
  // The English pool gets its turn when the player's own has no free name. A name from a pool is
  // not added to the excluded ones, so a caller that wants several must add it itself.
  for (const Names* pool : Pools()) {
    if (auto name = PickFromPool(*pool, exclude, random)) return *std::move(name);
  }
  return GenerateUniqueGuestName(exclude, random);
}

std::vector<const Names*> BotNicknameService::Pools() const {
  const Names* own = FindPool(InfoOf(DevadLocalization::GetLanguage()).name);
  const Names* english = FindPool(FALLBACK_LANGUAGE_KEY);
  std::vector<const Names*> pools;
  if (own) pools.push_back(own);
  // For a player in English both pointers are the same pool, which must not be drawn from twice.
  if (english && english != own) pools.push_back(english);
  return pools;
}

const Names* BotNicknameService::FindPool(std::string_view language) const {
  const auto found = _pools.find(ToUpperAscii(language));
  // A pool can be emptied when the player's name is taken out of it, and then counts as missing.
  return found == _pools.end() || found->second.empty() ? nullptr : &found->second;
}

void BotNicknameService::RemovePlayerName() {
  const std::string playerName(Trim(PlayerPrefsManager::GetString(PlayerPrefKeys::PROFILE_NAME)));
  // Matches the whole name, capitals included. A name taken out stays out for the life of the
  // service, even if the player changes it again.
  for (auto& [language, pool] : _pools) std::erase(pool, playerName);
}

void BotNicknameService::RememberVersusOpponent(const std::string& name) {
  Names& recent = _recentVersusOpponents;
  if (const auto earlier = std::ranges::find(recent, name); earlier != recent.end()) recent.erase(earlier);
  recent.push_back(name);
  // Drops from the front, where the oldest are: a sixth name pushes out the first. A longer list
  // from the prefs is cut to five as well.
  if (std::ssize(recent) > REMEMBERED_VERSUS_OPPONENTS) {
    recent.erase(recent.begin(), recent.end() - REMEMBERED_VERSUS_OPPONENTS);
  }
  RecentNamesStore().Save({recent});
}

}  // namespace loramel
