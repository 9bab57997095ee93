/*
 * Connects the social network's login with the player's profile: the name and avatar go to the
 * preferences, the picture to a file and a sprite. A successful start and a sign-in both go
 * through `SetProfileInfoProperties`, which shows the cached picture first and fetches a new one
 * when the stored date is too old. The fetches belong to the `_login` scope, so that forgetting
 * the account also drops answers still on their way.
 */
#include "platform/account/social_network_manager.h"

#include "core/clock/date_time.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/remote/remote_config_manager.h"
#include "economy/avatars/profile_avatar_manager.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/base/unicode.h"
#include "host/host.h"
#include "host/identity.h"
#include "payloads/menu.h"
#include "payloads/platform.h"

namespace loramel {
namespace {

using enum PlayerPrefKeys;

constexpr size_t MAX_NAME_LENGTH = 14;
constexpr int SIGNED_OUT_AVATAR_INDEX = 8;
constexpr int64_t PICTURE_LIFE_SECONDS = 7 * 24 * 60 * 60;
constexpr const char* NEVER = "0";

SocialNetwork& Network() { return *Host::Get().socialNetwork; }

// With a life of 604800 seconds, a picture saved at 1000000 is still fresh at 1604800 and stale
// one second later. A date of "0" or one that cannot be parsed counts as 0, so the picture is
// fetched.
bool IsPictureStale() {
  PlayerPrefsManager::SetDefault(SOCIAL_PROFILE_PICTURE_REFRESH_DATE, std::string(NEVER));
  const int64_t savedAt = ParseInt64(PlayerPrefsManager::GetString(SOCIAL_PROFILE_PICTURE_REFRESH_DATE)).value_or(0);
  return savedAt < DateTime::DeviceNow().ToUnixTime() - PICTURE_LIFE_SECONDS;
}

// The index is stored before the event is fired, so a listener that reads the preference finds the
// new one.
void SetAvatar(int index) {
  PlayerPrefsManager::SetInt(CURRENT_PROFILE_PICTURE_INDEX, index);
  Fire(OnProfileEditEvent{Service<ProfileAvatarManager>().GetCurrentProfilePictureAvatar(),
                          PlayerPrefsManager::GetString(PROFILE_NAME)});
}

}  // namespace

SocialNetworkManager::SocialNetworkManager() : _pictureFile(Host::Get().folders.data / "fb_profile.png") {
  Network().Initialize(*this, [this](bool started) {
    if (!started) return;
    Network().ActivateApp();
    SetProfileInfoProperties(false);
  });
}

bool SocialNetworkManager::IsLoggedIn() const { return Network().IsLoggedIn(); }

void SocialNetworkManager::SetProfileInfoProperties(bool isFromSignIn) {
  if (!IsLoggedIn()) return;
  if (isFromSignIn) {
    // Bound to `_login` rather than to the manager: after a logout, a late answer must not write
    // the old account's name into the profile.
    Network().FetchFirstName(_login, [this](const std::optional<std::string>& name) {
      if (name) ImportName(*name);
    });
  }
  // An old picture is better than none while the new one is on its way, or if it never comes.
  if (auto cached = ReadFile(_pictureFile)) _profileSprite = DecodeSprite(std::move(*cached), "profile picture");
  // The age limit holds for a sign-in as well. `ForgetAccount` sets the date back to `NEVER`, so
  // that the next account does not have to wait for the previous picture to expire.
  if (!IsPictureStale()) return;
  Network().FetchPicture(_login, [this, isFromSignIn](const std::optional<std::string>& png) {
    if (png) ImportPicture(*png, isFromSignIn);
  });
}

void SocialNetworkManager::ImportName(const std::string& firstName) const {
  const std::string name = Characters(firstName, 0, MAX_NAME_LENGTH);
  PlayerPrefsManager::SetString(PROFILE_NAME, name);
  SendNameChangeAnalyticsEvent(name);
}

void SocialNetworkManager::ImportPicture(const std::string& png, bool isFromSignIn) {
  // Decoding comes first, so bytes that are no picture replace neither the sprite nor the file nor
  // the date.
  SpritePtr sprite = DecodeSprite(png, "profile picture");
  if (!sprite) return;
  _profileSprite = std::move(sprite);
  try {
    // The date is written only after the file. If writing fails, the old date stays and a stale
    // picture is fetched again at the next call, while this run still shows the new sprite.
    WriteFileAtomically(_pictureFile, png);
    PlayerPrefsManager::SetString(SOCIAL_PROFILE_PICTURE_REFRESH_DATE,
                                  std::to_string(DateTime::DeviceNow().ToUnixTime()));
  } catch (const std::exception& error) {
    ReportRecovered("profile picture", error.what());
  }
  if (isFromSignIn) SetAvatar(ProfileAvatarManager::ACCOUNT_AVATAR_INDEX);
}

void SocialNetworkManager::LogOut() {
  SetAvatar(SIGNED_OUT_AVATAR_INDEX);
  ForgetAccount();
}

// The pending answers are cancelled first, as one arriving later would bring the picture and its
// date back. The profile's name and avatar index are left alone; `LogOut` changes the avatar
// itself.
void SocialNetworkManager::ForgetAccount() {
  _login.CancelAll();
  _profileSprite.reset();
  std::error_code ignored;
  // The overload with an error code does not throw, so a file that cannot be removed does not stop
  // the logout.
  std::filesystem::remove(_pictureFile, ignored);
  PlayerPrefsManager::SetString(SOCIAL_PROFILE_PICTURE_REFRESH_DATE, NEVER);
  Network().LogOut();
}

void SocialNetworkManager::SendNameChangeAnalyticsEvent(const std::string& name) {
  if (Remote(RC::name_analytics_active)->IntValue() == 1) Fire(ProfileNameEditAnalyticsEvent{name});
}

}  // namespace loramel
