/*
 * Shows the player's profile and keeps it current while other popups change it. Opening reads the
 * picture, name, statistics and badge from the preferences and services. After that, profile edit
 * events update the picture and name, and the sign-in and sign-out callbacks update the social
 * button. The statistics are read just once per opening.
 */
#include "popups/profile/profile_panel.h"

#include "core/localization/devad_localization.h"
#include "core/popups/popup_manager.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/services/event_bus.h"
#include "economy/avatars/profile_avatar_manager.h"
#include "economy/sections/section_service.h"
#include "payloads/menu.h"
#include "platform/account/sign_in_manager.h"
#include "platform/account/social_network_manager.h"
#include "popups/account/sign_out_popup.h"

namespace loramel {

using enum PlayerPrefKeys;

void ProfilePanel::Initialize() {
  Subscribe<OnProfileEditEvent>(*this, &ProfilePanel::OnProfileEdit);
  _view.editProfileButton->AddListener(*this, &ProfilePanel::OnEditButtonClicked);
  _view.socialButton->AddListener(*this, &ProfilePanel::OnSocialButtonClicked);
}

void ProfilePanel::Open() {
  _view.profilePictureImage->SetSprite(Service<ProfileAvatarManager>().GetCurrentProfilePictureAvatar());
  _view.userNameText->SetText(PlayerPrefsManager::GetString(PROFILE_NAME));
  SetSocialButtonProperties();
  SetUserGameProfileInformation();
  // Read at each opening, so the badge follows the preference and not what a former click hid.
  _view.profileEditExclamationBadge->SetActive(PlayerPrefsManager::GetBool(PROFILE_EDIT_BADGE));
}

void ProfilePanel::SetUserGameProfileInformation() {
  // Level 12 gives the localized word, a space and 12.
  _view.userProgressText->SetText(
      fmt::format("{} {}", Localize("levelText"), PlayerPrefsManager::GetInt(PLAYER_LEVEL)));
  _view.gameStreakInfoText->SetNumber(PlayerPrefsManager::GetInt(MAX_LEVEL_STREAK_COUNT));
  _view.collectionInfoText->SetNumber(Service<SectionService>().GetTotalClaimedSection());
  _view.legendaryInfoText->SetNumber(PlayerPrefsManager::GetInt(LEGENDARY_FLOWER_EARNED_COUNT));
  _view.extraWordInfoText->SetNumber(PlayerPrefsManager::GetInt(EXTRA_WORD_TOTAL_COUNT));
  _view.dailyCompleteInfoText->SetNumber(PlayerPrefsManager::GetInt(DAILY_TOTAL_FINISHED_COUNT));
  _view.dailyFlowerInfoText->SetNumber(PlayerPrefsManager::GetInt(DAILY_TOTAL_FLOWER_CLAIMED_COUNT));
}

void ProfilePanel::SetSocialButtonProperties() {
  // Taken from the login state each time, so the label is right whether a sign-in succeeded or
  // failed.
  _view.socialButton->text->SetKey(Service<SocialNetworkManager>().IsLoggedIn() ? "signOutText" : "signInText");
}

void ProfilePanel::OnEditButtonClicked() {
  // Hides the node and leaves the preference alone. While PROFILE_EDIT_BADGE stays set, the next
  // opening shows the badge again.
  _view.profileEditExclamationBadge->SetActive(false);
  Invoke(_properties.OnEditButtonClicked);
}

void ProfilePanel::OnSocialButtonClicked() {
  constexpr auto PLATFORM = SignInPlatform::SOCIAL_NETWORK;
  // Sign-in and sign-out answer later, perhaps when the panel has gone, so the refresh is bound to
  // its life.
  const Action refresh = WhileAlive([this] { SetSocialButtonProperties(); });
  if (Service<SocialNetworkManager>().IsLoggedIn()) {
    // Signing out waits for the player to accept in a popup of its own. Until then the login and
    // the label stay as they are.
    OpenPopup<SignOutPopup>({.acceptCallback = [refresh] { Service<SignInManager>().SignOut(PLATFORM, refresh); }});
  } else {
    Service<SignInManager>().SignIn(PLATFORM, [refresh](const SignInParameters&) { refresh(); });
  }
}

void ProfilePanel::OnProfileEdit(const OnProfileEditEvent& event) {
  // An event for a new name has no sprite, and the picture shown must survive it.
  if (event.currentProfilePictureSprite) _view.profilePictureImage->SetSprite(event.currentProfilePictureSprite);
  _view.userNameText->SetText(event.currentProfileName);
  // The avatar picker can sign the player in when the account's picture is chosen, so the label
  // may be out of date by now.
  SetSocialButtonProperties();
}

}  // namespace loramel
