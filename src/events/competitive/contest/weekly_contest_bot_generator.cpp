/*
 * Draws a week's bots from the week number, and later turns the stored bots into a ranked board
 * for a given moment. Each bot keeps only a tier, a profile index and a bot index; its score is
 * worked out from these on every call. The profile resources are therefore part of the result:
 * reordering or removing their lines changes the scores of bots already stored. UpdateTier shifts
 * the player's tier by their final rank, and the tier decides the mix of the next roster drawn
 * with it.
 */
#include "events/competitive/contest/weekly_contest_bot_generator.h"

#include <algorithm>
#include <array>

#include "core/random/seeded_random.h"
#include "core/random/shuffles.h"
#include "core/services/service_locator.h"
#include "economy/avatars/profile_avatar_manager.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "events/competitive/bots/bot_nickname_service.h"
#include "events/competitive/bots/resource_lines.h"
#include "events/competitive/contest/weekly_contest_remote_config_parameter.h"

namespace loramel {
namespace {

using Profile = WeeklyContestBotGenerator::Profile;

// The bad and good shares of a roster are counted in eightieths; medium gets the rest.
constexpr int SHARE_PARTS = 80;
constexpr int ROSTER_SEED_FACTOR = 31;
constexpr uint32_t BOT_SEED_FACTOR = 73856093u;
constexpr double SECONDS_PER_MINUTE = 60.0;
// In the order of the Tier values, which index the loaded sets.
constexpr std::array<const char*, 3> PROFILE_RESOURCES = {"WeeklyContest/bad", "WeeklyContest/medium",
                                                          "WeeklyContest/good"};

// Read once a run, at the first question asked.
struct ActivityProfiles {
  ActivityProfiles() {
    for (size_t tier = 0; tier < sets.size(); ++tier) {
      for (const std::string& line : ReadResourceLines(PROFILE_RESOURCES[tier]))
        sets[tier].push_back(WeeklyContestBotGenerator::ParseProfile(line));
    }
  }

  std::array<std::vector<Profile>, 3> sets;
};

ActivityProfiles& Profiles() { return LazyService<ActivityProfiles>(); }

// Single precision, halves to even: 14.5 bad bots are 14.
int ShareOf(int parts, int botCount) {
  return RoundToInt(static_cast<float>(parts * botCount) / static_cast<float>(SHARE_PARTS));
}

int RoundedFraction(int botCount, float fraction) { return RoundToInt(static_cast<float>(botCount) * fraction); }

}  // namespace

WeeklyContestBotGenerator::Profile WeeklyContestBotGenerator::ParseProfile(std::string_view line) {
  Profile marks;
  // The marks are kept in the order of the line. They must ascend, because the score and the
  // online check both use binary search.
  for (const std::string& piece : Split(line, ",")) marks.push_back(ParseInt(Trim(piece)).value_or(0));
  return marks;
}

// A tier other than MEDIUM or GOOD reads the BAD set. An index outside the set gives the shared
// empty profile, with which a bot scores 0 and is never online.
const Profile& WeeklyContestBotGenerator::GetProfile(int tier, int profileIndex) {
  static const Profile NONE;
  const auto& set = Profiles().sets[tier == GOOD ? GOOD : tier == MEDIUM ? MEDIUM : BAD];
  return profileIndex >= 0 && profileIndex < std::ssize(set) ? set[profileIndex] : NONE;
}

int WeeklyContestBotGenerator::GetProfileCount(int tier) {
  if (tier < BAD || tier > GOOD) return PROFILES_PER_FILE;
  return static_cast<int>(Profiles().sets[tier].size());
}

WeeklyContestBotGenerator::Composition WeeklyContestBotGenerator::GetComposition(int tier, int botCount) {
  // Integer division drops the remainder: tier 4 gives 20 / 3 = 6 good parts and 16 bad ones. Tier
  // 10 gives 25 good and 10 bad.
  const int goodParts = tier <= 2 ? 0 : tier <= 5 ? (10 * tier - 20) / 3 : 3 * tier - 5;
  const int badParts = tier <= 5 ? 40 - 6 * tier : 10;
  Composition mix{.bad = ShareOf(badParts, botCount), .good = ShareOf(goodParts, botCount)};
  // Medium takes what is left, so the three add up to botCount however the shares were rounded.
  mix.medium = botCount - mix.good - mix.bad;
  // Needed when good and bad alone exceed the count, as for a tier far above 10. Tier 30 with 80
  // bots gives 85 good and 10 bad, 15 too many: bad drops to 0 and good to 80.
  if (mix.medium < 0) {
    int excess = -mix.medium;
    mix.medium = 0;
    const int fromBad = std::min(excess, mix.bad);
    mix.bad -= fromBad;
    mix.good -= excess - fromBad;
  }
  return mix;
}

WeeklyContestBotGenerator::Roster WeeklyContestBotGenerator::GenerateBotsForWeek(int weekNumber, int botCount,
                                                                                 int userTier,
                                                                                 BotNicknameService& nickService) {
  Profiles();
  // The product is unsigned, so a large week number wraps instead of overflowing a signed int.
  SeededRandom random(static_cast<int32_t>(static_cast<uint32_t>(weekNumber) * ROSTER_SEED_FACTOR));
  const Composition mix = GetComposition(userTier, botCount);
  // The names draw from the same generator as the loop below, so moving this call would change
  // every avatar and profile.
  const std::vector<std::string> names = nickService.AllocateWeeklyNames(botCount, random);

  Roster roster;
  const std::array<std::pair<Tier, int>, 3> counts = {{{BAD, mix.bad}, {MEDIUM, mix.medium}, {GOOD, mix.good}}};
  for (const auto& [tier, count] : counts) {
    for (int i = 0; i < count; ++i) {
      // The place before the shuffle. It stays with the bot and seeds its score, so the score does
      // not depend on where the shuffle puts it.
      const int index = static_cast<int>(roster.size());
      BotUserSaveData bot{
          .userName = index < std::ssize(names) ? names[index] : std::string(), .botIndex = index, .tier = tier};
      bot.avatarId = ProfileAvatarManager::RandomBotAvatarIndex(random, MAX_AVATAR_COUNT);
      // The size of the set enters the draw, so adding profile lines changes the rosters that are
      // drawn afterwards.
      bot.profileIndex = random.Next(GetProfileCount(tier));
      roster.push_back(std::move(bot));
    }
  }
  // Until here the roster runs bad, medium, good. Bots level on points keep roster order on the
  // board, so without the shuffle the weaker tier would come first.
  ShuffleFromBack(roster, random);
  return roster;
}

int WeeklyContestBotGenerator::CalculateBotScore(const Profile& profile, double elapsedMinutes, int botIndex,
                                                 int weekSeed, int minWords, int maxWords) {
  // Past this line the first mark has been reached, which the search below relies on when it
  // starts from index 0.
  if (elapsedMinutes <= 0 || profile.empty() || elapsedMinutes < static_cast<double>(profile.front())) return 0;
  // The marks are ascending, so the count of those passed is where the last passed one stands.
  int passed = static_cast<int>(profile.size());
  if (static_cast<double>(profile.back()) > elapsedMinutes) {
    int lo = 0;
    int hi = passed - 1;
    while (lo < hi) {
      // Rounds up, since lo = mid would otherwise never advance once hi is lo + 1. With marks 3,
      // 17, 40 at minute 20, mid is 1 (17, passed), then 2 (40, not passed), so lo ends at 1 and
      // two marks count.
      const int mid = (lo + hi + 1) / 2;
      if (static_cast<double>(profile[mid]) <= elapsedMinutes)
        lo = mid;
      else
        hi = mid - 1;
    }
    passed = lo + 1;
  }
  // Wraps from bot 30 on, and the seed may then be negative.
  const auto botSeed = static_cast<int32_t>(static_cast<uint32_t>(botIndex) * BOT_SEED_FACTOR);
  SeededRandom random(weekSeed ^ botSeed);
  int score = 0;
  // Replays the draws from the first level on, so a level already passed keeps its words as time
  // goes by. A changed word range alters the past levels too.
  for (int i = 0; i < passed; ++i) score += random.Next(minWords, maxWords + 1);
  return score;
}

bool WeeklyContestBotGenerator::IsBotOnline(const Profile& profile, double elapsedMinutes) {
  if (profile.empty()) return false;
  // Finds the first mark not older than the window; the bot is online if that mark is not beyond
  // the window's far end. With marks 3, 17, 40, minute 28 looks at 18 to 38 and finds none, while
  // minute 30 reaches 40 exactly and counts.
  const auto nearest = std::ranges::lower_bound(profile, elapsedMinutes - ONLINE_WINDOW_MINUTES, std::less<>(),
                                                [](int mark) { return static_cast<double>(mark); });
  return nearest != profile.end() && static_cast<double>(*nearest) <= elapsedMinutes + ONLINE_WINDOW_MINUTES;
}

std::vector<WeeklyContestUser> WeeklyContestBotGenerator::BuildLeaderboard(const WeeklyContestSaveData& record,
                                                                           int64_t currentTimestamp,
                                                                           const std::string& playerName,
                                                                           int playerAvatarId) {
  Profiles();
  // A record without a bot start of its own counts from the start of the week.
  const int64_t botStart = record.botStartTimestamp > 0 ? record.botStartTimestamp : record.weekStartTimestamp;
  // Negative if the clock stands before the start; every bot then scores 0.
  const double elapsed = static_cast<double>(currentTimestamp - botStart) / SECONDS_PER_MINUTE;
  const auto weekSeed = static_cast<int32_t>(static_cast<uint32_t>(record.weekStartTimestamp));
  const auto [minWords, maxWords] = WeeklyContestRemoteConfigParameter::GetLevelWordCountRange();

  std::vector<WeeklyContestUser> board;
  board.reserve(record.botUsers.size() + 1);
  for (const BotUserSaveData& bot : record.botUsers) {
    const Profile& profile = GetProfile(bot.tier, bot.profileIndex);
    board.push_back({.userName = bot.userName,
                     .avatarId = bot.avatarId,
                     .point = CalculateBotScore(profile, elapsed, bot.botIndex, weekSeed, minWords, maxWords),
                     .isOnline = IsBotOnline(profile, elapsed)});
  }
  board.push_back({.userName = playerName,
                   .avatarId = playerAvatarId,
                   .point = record.userScore,
                   .isPlayer = true,
                   .isOnline = true});
  // Stable, so that bots level on points keep their roster order on every device.
  std::ranges::stable_sort(board, [](const WeeklyContestUser& a, const WeeklyContestUser& b) {
    if (a.point != b.point) return a.point > b.point;
    // The player goes ahead of all bots with the same points.
    return a.isPlayer && !b.isPlayer;
  });
  // Ranks are plain places from 1, so users level on points still get different ranks.
  for (size_t i = 0; i < board.size(); ++i) board[i].rank = static_cast<int32_t>(i + 1);
  return board;
}

int WeeklyContestBotGenerator::UpdateTier(int currentTier, int finalRank, int botCount) {
  constexpr int PODIUM = 3;
  // With 29 bots the limits are 6, 12 and 22: ranks 4 to 6 gain one tier, 7 to 12 stay, 13 to 22
  // lose one, and 23 to 30 lose two. The last rank is botCount + 1, as the player is not counted.
  const int top = RoundedFraction(botCount, 0.2f);
  const int upper = RoundedFraction(botCount, 0.4f);
  const int lower = RoundedFraction(botCount, 0.75f);
  // Tested first, so the podium earns two tiers even in a small contest: with 10 bots, top is only
  // 2.
  const int change = finalRank <= PODIUM  ? 2
                     : finalRank <= top   ? 1
                     : finalRank <= upper ? 0
                     : finalRank <= lower ? -1
                                          : -2;
  // Tier 1 with a change of -2 ends at 0.
  return std::clamp(currentTier + change, 0, WeeklyContestSaveData::MAX_TIER);
}

}  // namespace loramel
