/*
 * Bundles a newly allocated name and a random avatar with the tier and seed that later determine
 * the opponent's score.
 */
#include "events/competitive/versus/versus_bot_generator.h"

#include "core/random/seeded_random.h"
#include "economy/avatars/profile_avatar_manager.h"
#include "events/competitive/bots/bot_nickname_service.h"

namespace loramel {

VersusBotData VersusBotGenerator::GenerateBot(int tier, int matchSeed, BotNicknameService& nickService,
                                              bool isFirstBot) {
  // Local to this call: the score provider seeds its own generator from matchSeed, so draws made
  // for the name don't shift the scores.
  SeededRandom random(matchSeed);
  return {.userName = nickService.AllocateVersusOpponentName(random),
          .avatarId = ProfileAvatarManager::RandomBotAvatarIndex(MAX_AVATAR_COUNT),
          .tier = tier,
          .matchSeed = matchSeed,
          .isFirstBot = isFirstBot};
}

}  // namespace loramel
