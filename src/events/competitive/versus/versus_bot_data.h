#pragma once

#include <string>

#include "core/prefs/player_prefs_serialized_data_handler.h"

namespace loramel {

// The opponent of a duel, made once when the player joins and stored whole: its name depends on the opponents that
// came before and its avatar is not seeded, so it could not be made again. Its score is never stored; the match seed
// and the tier give it at any moment.
struct VersusBotData {
  std::string userName;
  // Among the profile avatars, from 1 to 13.
  int avatarId = 0;
  // The player's tier when the match began, from 1 (the strongest opponent) to 10.
  int tier = 0;
  int matchSeed = 0;
  // The player's first match ever, which has a pace of its own.
  bool isFirstBot = false;

  bool operator==(const VersusBotData&) const = default;
};
LORAMEL_JSON_RECORD(VersusBotData, userName, avatarId, tier, matchSeed, isFirstBot)

}  // namespace loramel
