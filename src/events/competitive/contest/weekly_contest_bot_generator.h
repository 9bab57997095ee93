#pragma once

#include <vector>

#include "events/competitive/contest/weekly_contest_save_data.h"

namespace loramel {

class BotNicknameService;

// The weekly contest's opponents and their scores, made on the device from seeds.
//
// A bot's score follows from its activity profile, a list of the minutes after the bot start at which it finishes a
// level, and from a generator seeded by the week and the bot. Every call for the same record and moment gives the same
// board, so the board is never stored while a week runs. The draws happen in an order on which every stored roster
// rests: none of it may change.
class WeeklyContestBotGenerator {
 public:
  using Profile = std::vector<int>;
  using Roster = std::vector<BotUserSaveData>;

  static constexpr int MAX_AVATAR_COUNT = 14;
  // Assumed for a tier that has no profiles of its own.
  static constexpr int PROFILES_PER_FILE = 100;
  static constexpr double ONLINE_WINDOW_MINUTES = 10.0;

  enum Tier { BAD, MEDIUM, GOOD };
  struct Composition {
    int bad = 0;
    int medium = 0;
    int good = 0;

    bool operator==(const Composition&) const = default;
  };

  // The roster in stored order. Its names become the nickname service's reserved ones.
  static Roster GenerateBotsForWeek(int weekNumber, int botCount, int userTier, BotNicknameService& nickService);
  // Sorted and ranked, the player among the bots. `currentTimestamp` is in Unix seconds.
  static std::vector<WeeklyContestUser> BuildLeaderboard(const WeeklyContestSaveData& record, int64_t currentTimestamp,
                                                         const std::string& playerName, int playerAvatarId);
  // 0 to 10: up for a place near the top, down for one near the bottom.
  static int UpdateTier(int currentTier, int finalRank, int botCount);
  static Composition GetComposition(int tier, int botCount);

  static int CalculateBotScore(const Profile& profile, double elapsedMinutes, int botIndex, int weekSeed, int minWords,
                               int maxWords);
  // A level lies within ten minutes of now, either way.
  static bool IsBotOnline(const Profile& profile, double elapsedMinutes);

  // Empty when the tier has no such line.
  static const Profile& GetProfile(int tier, int profileIndex);
  static int GetProfileCount(int tier);
  // "3, 17,40": one line of an activity resource. A piece that is not a number counts as minute 0.
  static Profile ParseProfile(std::string_view line);
};

}  // namespace loramel
