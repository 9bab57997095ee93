#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/owner.h"
#include "payloads/sign_in_platform.h"

namespace loramel {

// The result of one attempt to sign in.
struct SignInParameters {
  SignInPlatform platform = SignInPlatform::EDITOR;
  bool success = false;
  // Empty after a failure.
  std::string userID;
};

using SignInCallback = std::function<void(const SignInParameters&)>;

// One way to sign in. A provider holds no state: what is pending belongs to the owner, which may outlive it.
class ISignIn {
 public:
  // Null for a platform that has none here.
  static std::unique_ptr<ISignIn> For(SignInPlatform platform);

  virtual ~ISignIn() = default;

  virtual void SignIn(const Owner& owner, SignInCallback callback) const = 0;
  virtual void SignOut(const Owner& owner, Action callback) const = 0;
};

// How a platform is spelt in stored settings and on the server.
std::string_view StoredNameOf(SignInPlatform platform);
// EDITOR for any other text.
SignInPlatform SignInPlatformNamed(std::string_view storedName);

// The subject of a JSON Web Token, or nothing when it is malformed. The token itself is never kept or reported.
std::optional<std::string> UserIdOfToken(std::string_view idToken);

}  // namespace loramel
