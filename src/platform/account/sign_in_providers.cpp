/*
 * Provides one small object per way of signing in, and translates between platforms, their stored
 * names and user ids. `ISignIn::For` picks the provider; its `SignIn` asks the device, the host's
 * credentials or the social network, and passes a `SignInParameters` built by `Result` to the
 * callback. The providers keep no fields, so whatever must survive until an answer arrives is
 * captured in the lambda given to the host.
 */
#include "platform/account/sign_in_providers.h"

#include "core/services/service_locator.h"
#include "engine/base/base64.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "host/device.h"
#include "host/host.h"
#include "host/identity.h"
#include "platform/account/social_network_manager.h"

namespace loramel {
namespace {

using enum SignInPlatform;

// In the order of `SignInPlatform`. Players' saves hold these texts, so they cannot change.
constexpr std::string_view STORED_NAMES[] = {"EDITOR", "APPLE", "GOOGLE", "FACEBOOK"};

// An empty id is the one sign of failure, so `success` and `userID` cannot disagree.
SignInParameters Result(SignInPlatform platform, const std::string& userId) {
  return {platform, !userId.empty(), userId};
}

class EditorSignIn final : public ISignIn {
  void SignIn(const Owner&, SignInCallback callback) const override {
    callback(Result(EDITOR, Host::Get().device->info.uniqueId));
  }
  void SignOut(const Owner&, Action callback) const override { Invoke(callback); }
};

class CredentialSignIn final : public ISignIn {
  void SignIn(const Owner& owner, SignInCallback callback) const override {
    if (!Host::Get().credentials) return callback(Result(CREDENTIALS, ""));
    // A missing token, a malformed one and one without a subject all end as an empty id, which
    // `Result` reports as a failure. The lambda captures the callback and not `this`, because the
    // provider may be gone by the time the answer comes.
    Host::Get().credentials->SignIn(owner, [callback](const std::optional<std::string>& token) {
      callback(Result(CREDENTIALS, UserIdOfToken(token.value_or("")).value_or("")));
    });
  }
  void SignOut(const Owner& owner, Action callback) const override {
    Host::Get().credentials ? Host::Get().credentials->SignOut(owner, callback) : Invoke(callback);
  }
};

class SocialNetworkSignIn final : public ISignIn {
  void SignIn(const Owner& owner, SignInCallback callback) const override {
    Host::Get().socialNetwork->LogIn(owner, [callback] {
      // The import of name and picture only starts here; the callback does not wait for it.
      Service<SocialNetworkManager>().SetProfileInfoProperties(true);
      callback(Result(SOCIAL_NETWORK, Host::Get().socialNetwork->UserId()));
    });
  }
  void SignOut(const Owner&, Action callback) const override {
    Service<SocialNetworkManager>().LogOut();
    Invoke(callback);
  }
};

}  // namespace

std::unique_ptr<ISignIn> ISignIn::For(SignInPlatform platform) {
  switch (platform) {
    case EDITOR: return std::make_unique<EditorSignIn>();
    case CREDENTIALS: return std::make_unique<CredentialSignIn>();
    case SOCIAL_NETWORK: return std::make_unique<SocialNetworkSignIn>();
    case FOREIGN: break;
  }
  return nullptr;
}

std::string_view StoredNameOf(SignInPlatform platform) { return STORED_NAMES[static_cast<size_t>(platform)]; }

SignInPlatform SignInPlatformNamed(std::string_view storedName) {
  const auto found = std::ranges::find(STORED_NAMES, storedName);
  // The position in the table is the enum's value: "GOOGLE" is at index 2 and becomes the platform
  // with value 2.
  return found == std::end(STORED_NAMES) ? EDITOR : static_cast<SignInPlatform>(found - STORED_NAMES);
}

std::optional<std::string> UserIdOfToken(std::string_view idToken) {
  const std::vector<std::string> parts = Split(idToken, ".");
  if (parts.size() < 2) return std::nullopt;
  // Parsing with exceptions off gives a discarded value for bad text, including the empty text
  // left by a failed decoding. `contains` is false for that and for anything but an object, so the
  // next line covers these cases too.
  const Json claims = Json::parse(DecodeBase64Url(parts[1]).value_or(""), nullptr, false);
  if (!claims.contains("sub") || !claims["sub"].is_string()) return std::nullopt;
  return claims["sub"].get<std::string>();
}

}  // namespace loramel
