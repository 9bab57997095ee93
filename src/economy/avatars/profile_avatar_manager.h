#pragma once

#include <functional>
#include <vector>

#include "engine/render/sprite.h"

namespace loramel {

class SeededRandom;

enum class AvatarType { NORMAL, LEGENDARY };

struct ProfileAvatar {
  AvatarType avatarType = AvatarType::NORMAL;
  // The avatar's identity, as CURRENT_PROFILE_PICTURE_INDEX stores it.
  int index = 0;

  // The picture "avatars/<index>".
  SpritePtr LoadAvatarSprite() const;
};

// The catalogues of profile pictures: the normal ones that everybody has, and those earned in legendary mode.
class ProfileAvatarManager {
 public:
  // Stands for the picture of the player's social-network account.
  static constexpr int ACCOUNT_AVATAR_INDEX = 0;

  ProfileAvatarManager();

  const std::vector<ProfileAvatar>& GetAvatars() const { return _avatars; }
  const std::vector<ProfileAvatar>& GetLegendaryAvatars() const { return _legendaryAvatars; }

  // Null for an index that neither catalogue has.
  SpritePtr GetProfilePictureAvatar(int index) const;
  SpritePtr GetCurrentProfilePictureAvatar() const;
  // For an opponent: normal avatars only, and never the account's picture or its placeholder.
  SpritePtr GetBotAvatar(int index) const;

  // From 1 to avatarCount - 1. The seeded form takes exactly one draw.
  static int RandomBotAvatarIndex(SeededRandom& random, int avatarCount);
  static int RandomBotAvatarIndex(int avatarCount);

 private:
  std::vector<ProfileAvatar> _avatars;
  std::vector<ProfileAvatar> _legendaryAvatars;
};

}  // namespace loramel
