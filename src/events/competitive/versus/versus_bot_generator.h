#pragma once

#include "events/competitive/versus/versus_bot_data.h"

namespace loramel {

class BotNicknameService;

// Makes the opponent of a new match. Its name is drawn from the match seed and is neither in this week's contest nor
// among the last five opponents; its avatar is left to chance.
class VersusBotGenerator {
 public:
  // One past the last avatar an opponent may wear.
  static constexpr int MAX_AVATAR_COUNT = 14;

  static VersusBotData GenerateBot(int tier, int matchSeed, BotNicknameService& nickService, bool isFirstBot);
};

}  // namespace loramel
