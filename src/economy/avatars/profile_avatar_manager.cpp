/*
 * Turns a stored avatar index into a sprite, for the player and for opponents. The constructor
 * fills two catalogues whose indexes don't overlap, so one number is enough to find a picture in
 * either. Index 0 is special: for the player it prefers the social account's picture, and for a
 * bot it is swapped for another normal avatar.
 */
#include "economy/avatars/profile_avatar_manager.h"

#include <algorithm>

#include "core/prefs/player_prefs_manager.h"
#include "core/random/seeded_random.h"
#include "core/services/service_locator.h"
#include "engine/base/error.h"
#include "engine/base/random.h"
#include "platform/account/social_network_manager.h"

namespace loramel {
namespace {

constexpr int NORMAL_AVATAR_COUNT = 17;
constexpr int LEGENDARY_INDEXES[] = {101, 102, 103};
// A position in _avatars, not an index; the two agree there because the constructor adds the
// normal avatars in order from 0.
constexpr int ACCOUNT_STAND_IN_POSITION = 2;

SpritePtr FindSprite(const std::vector<ProfileAvatar>& catalogue, int index) {
  const auto found = std::ranges::find(catalogue, index, &ProfileAvatar::index);
  return found != catalogue.end() ? found->LoadAvatarSprite() : nullptr;
}

}  // namespace

SpritePtr ProfileAvatar::LoadAvatarSprite() const { return LoadSprite(fmt::format("avatars/{}", index)); }

ProfileAvatarManager::ProfileAvatarManager() {
  for (int index = 0; index < NORMAL_AVATAR_COUNT; ++index) _avatars.push_back({AvatarType::NORMAL, index});
  for (const int index : LEGENDARY_INDEXES) _legendaryAvatars.push_back({AvatarType::LEGENDARY, index});
}

SpritePtr ProfileAvatarManager::GetProfilePictureAvatar(int index) const {
  // The account's picture needs a registered service, a login and a loaded sprite. If one of them
  // is lacking, index 0 is looked up like the others and gives "avatars/0".
  if (index == ACCOUNT_AVATAR_INDEX) {
    const auto* account = FindService<SocialNetworkManager>();
    if (account && account->IsLoggedIn() && account->GetProfileSprite()) return account->GetProfileSprite();
  }
  const auto* social = FindService<SocialNetworkManager>();
  if (index == ACCOUNT_AVATAR_INDEX && social && social->IsLoggedIn() && social->GetProfileSprite()) {
    return social->GetProfileSprite();
  }
  if (SpritePtr sprite = FindSprite(_avatars, index)) return sprite;
  return FindSprite(_legendaryAvatars, index);
}

SpritePtr ProfileAvatarManager::GetCurrentProfilePictureAvatar() const {
  return GetProfilePictureAvatar(PlayerPrefsManager::GetInt(PlayerPrefKeys::CURRENT_PROFILE_PICTURE_INDEX));
}

SpritePtr ProfileAvatarManager::GetBotAvatar(int index) const {
  // A bot with index 0 therefore shows "avatars/2".
  if (index == ACCOUNT_AVATAR_INDEX) return _avatars[ACCOUNT_STAND_IN_POSITION].LoadAvatarSprite();
  return FindSprite(_avatars, index);
}

int ProfileAvatarManager::RandomBotAvatarIndex(SeededRandom& random, int avatarCount) {
  // Adding 1 moves the result past 0, the account's index. A count of 0 still draws, so the draws
  // that follow from the same seed don't shift.
  return avatarCount > 0 ? random.Next(0, avatarCount - 1) + 1 : random.Next(0, avatarCount);
}

int ProfileAvatarManager::RandomBotAvatarIndex(int avatarCount) {
  return avatarCount > 0 ? Random::Range(0, avatarCount - 1) + 1 : 0;
}

}  // namespace loramel
