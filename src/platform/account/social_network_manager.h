#pragma once

#include <filesystem>

#include "engine/base/owner.h"
#include "engine/render/sprite.h"

namespace loramel {

// Starts the social network and takes the logged-in account's first name and picture into the player's profile.
// The picture is kept in the data folder and renewed once a week.
class SocialNetworkManager : public Owner {
 public:
  SocialNetworkManager();

  bool IsLoggedIn() const;
  // Null until there is one.
  const SpritePtr& GetProfileSprite() const { return _profileSprite; }

  // Only a sign-in changes the profile's name and avatar; otherwise the picture is just kept fresh.
  void SetProfileInfoProperties(bool isFromSignIn);
  // Gives the profile a plain avatar again, and forgets the account.
  void LogOut();
  // Ends the login and deletes the picture.
  void ForgetAccount();

  // Tells analytics of a new profile name, where the remote configuration asks for that.
  static void SendNameChangeAnalyticsEvent(const std::string& name);

 private:
  void ImportName(const std::string& firstName) const;
  void ImportPicture(const std::string& png, bool isFromSignIn);

  std::filesystem::path _pictureFile;
  SpritePtr _profileSprite;
  // The answers that a login is still waiting for.
  Scope _login;
};

}  // namespace loramel
