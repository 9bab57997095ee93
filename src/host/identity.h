#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/owner.h"

namespace loramel {

// Gets nothing when the service failed or the player backed out.
using TextCallback = std::function<void(const std::optional<std::string>&)>;

// The accounts that the device knows.
class CredentialService {
 public:
  virtual ~CredentialService() = default;

  // Answers with the account's JSON Web Token.
  virtual void SignIn(const Owner& owner, TextCallback onToken) = 0;
  virtual void SignOut(const Owner& owner, Action onSignedOut) = 0;
};

// A login lasts from one run to the next.
class SocialNetwork {
 public:
  virtual ~SocialNetwork() = default;

  virtual void Initialize(const Owner& owner, std::function<void(bool started)> onAnswer) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogLevelAchieved(int level) = 0;

  // Ask `IsLoggedIn` for the outcome.
  virtual void LogIn(const Owner& owner, Action onEnd) = 0;
  virtual void LogOut() = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual std::string UserId() const = 0;
  virtual void FetchFirstName(const Owner& owner, TextCallback onName) = 0;
  // Answers with a PNG file's bytes.
  virtual void FetchPicture(const Owner& owner, TextCallback onPicture) = 0;
};

}  // namespace loramel
