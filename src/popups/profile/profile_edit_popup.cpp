/*
 * Runs the avatar picker from opening to Save. Opening fills both grids from the avatar manager
 * and the stored legendary list, then selects the stored index. A click on an avatar passes
 * through a sign-in check to Select, which changes just the preview and the marks. Save writes the
 * index to the preferences and fires an event, which this popup also subscribes to.
 */
#include "popups/profile/profile_edit_popup.h"

#include "core/localization/devad_localization.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/services/event_bus.h"
#include "economy/avatars/profile_avatar_manager.h"
#include "economy/sections/section_service.h"
#include "economy/stored_list.h"
#include "engine/base/strings.h"
#include "payloads/menu.h"
#include "platform/account/sign_in_manager.h"
#include "platform/account/social_network_manager.h"
#include "widgets/buttons/plate_color.h"
#include "widgets/messages/toast_message_service.h"

namespace loramel {

using enum PlayerPrefKeys;

void ProfileEditPopup::Initialize() {
  Subscribe<OnProfileEditEvent>(*this, &ProfileEditPopup::OnProfileEdit);
  _view.editNameButton->AddListener(*this, &ProfileEditPopup::OnEditNameButtonClicked);
  _view.avatarButton->AddListener(*this, [this] { ShowPage(AvatarEditPageType::NORMAL); });
  _view.legendaryButton->AddListener(*this, &ProfileEditPopup::OnLegendaryButtonClicked);
  _view.saveButton->AddListener(*this, &ProfileEditPopup::OnSaveButtonClicked);
}

void ProfileEditPopup::Open() {
  // Comes before ShowPage, which looks at whether the legendary grid has cells to decide on the
  // lock.
  InitializeAvatarContent();
  _view.profileUserNameText->SetText(PlayerPrefsManager::GetString(PROFILE_NAME));
  ShowPage(AvatarEditPageType::NORMAL);
  // Both bars stay hidden during the opening animation and fade in once it completes.
  _view.avatarPage->HideScrollBar();
  _view.legendaryPage->HideScrollBar();
}

void ProfileEditPopup::OnOpeningAnimationComplete() {
  Invoke(_properties.OnOpen);
  _view.avatarPage->FadeInScrollBar();
  _view.legendaryPage->FadeInScrollBar();
}

// Can run again on a filled popup: ShowAvatar reuses the cells, so nothing is doubled.
void ProfileEditPopup::InitializeAvatarContent() {
  const auto onClick = [this](int index) { OnAvatarClicked(index); };
  for (const ProfileAvatar& avatar : Service<ProfileAvatarManager>().GetAvatars()) {
    _view.avatarPage->ShowAvatar(avatar.index, onClick);
  }
  // The list may have come from the server, with anything in it.
  for (const std::string& item : StoredList(LEGENDARY_AVATAR_COLLECTION).GetItems()) {
    // An entry that isn't a number is passed over, and ShowAvatar drops a number that has no
    // picture.
    if (const auto index = ParseInt(item)) _view.legendaryPage->ShowAvatar(*index, onClick);
  }
  _view.noLegendaryAvatarClaimedText->SetActive(_view.legendaryPage->IsEmpty());
  // Comes after both grids are filled, because MarkSelected reaches just the cells that exist. It
  // also replaces a choice that has not been saved.
  Select(PlayerPrefsManager::GetInt(CURRENT_PROFILE_PICTURE_INDEX));
}

bool ProfileEditPopup::IsLegendaryPageAvailable() const {
  // One legendary avatar is enough, even where the stored count is still 0.
  return PlayerPrefsManager::GetInt(LEGENDARY_REACHED_COUNT) > 0 || !_view.legendaryPage->IsEmpty();
}

void ProfileEditPopup::ShowPage(AvatarEditPageType page) {
  using enum PlateColor;
  const bool isNormal = page == AvatarEditPageType::NORMAL;
  const bool isLocked = !IsLegendaryPageAvailable();
  _view.avatarPage->GetNode().SetActive(isNormal);
  _view.legendaryPage->GetNode().SetActive(!isNormal);
  SetPlateColor(*_view.avatarButton, isNormal ? BLUE : GREY);
  SetPlateColor(*_view.legendaryButton, isNormal ? GREY : BLUE);
  // The legendary button's icon serves as its lock.
  _view.legendaryButton->iconImage->GetNode().SetActive(isLocked);
  _view.legendaryPageExclamationMark->SetActive(PlayerPrefsManager::GetBool(LEGENDARY_AVATAR_NEW_BADGE));
}

void ProfileEditPopup::Select(int avatarIndex) {
  _currentSelectedAvatarIndex = avatarIndex;
  _view.profilePictureImage->SetSprite(Service<ProfileAvatarManager>().GetProfilePictureAvatar(avatarIndex));
  _view.avatarPage->MarkSelected(avatarIndex);
  _view.legendaryPage->MarkSelected(avatarIndex);
}

void ProfileEditPopup::OnLegendaryButtonClicked() {
  if (!IsLegendaryPageAvailable()) {
    // With a last level of 500, the toast names 501.
    const int firstLegendaryLevel = Service<SectionService>().GetLastLevel() + 1;
    return ShowToast(Localize("legendaryAvatarNotAvailableToastMessagekey", firstLegendaryLevel));
  }
  // Cleared before ShowPage, which reads it back to show or hide the badge.
  PlayerPrefsManager::SetBool(LEGENDARY_AVATAR_NEW_BADGE, false);
  ShowPage(AvatarEditPageType::LEGENDARY);
}

void ProfileEditPopup::OnAvatarClicked(int avatarIndex) {
  const bool needsAccount = avatarIndex == ProfileAvatarManager::ACCOUNT_AVATAR_INDEX;
  // The account's own picture needs a login. Any other avatar is selected at once.
  if (!needsAccount || Service<SocialNetworkManager>().IsLoggedIn()) return Select(avatarIndex);

  // A failed sign-in keeps the former choice. WhileAlive covers an answer that comes after the
  // popup has gone.
  const auto onAnswer = [this, avatarIndex](const SignInParameters& answer) {
    if (answer.success) Select(avatarIndex);
  };
  Service<SignInManager>().SignIn(SignInPlatform::SOCIAL_NETWORK, WhileAlive(onAnswer), [this] { ClosePopup(); });
}

void ProfileEditPopup::OnEditNameButtonClicked() {
  ClosePopup();
  Invoke(_properties.OnEditNameButtonClicked);
}

void ProfileEditPopup::OnSaveButtonClicked() {
  ClosePopup();
  // Stored before the event goes out, since handling an event with a picture reads this index
  // back.
  PlayerPrefsManager::SetInt(CURRENT_PROFILE_PICTURE_INDEX, _currentSelectedAvatarIndex);
  Fire(OnProfileEditEvent{_view.profilePictureImage->GetSprite(), PlayerPrefsManager::GetString(PROFILE_NAME)});
}

void ProfileEditPopup::OnProfileEdit(const OnProfileEditEvent& event) {
  // A change of name alone must not refill the grids, as that would select the stored avatar and
  // lose a choice not yet saved.
  if (event.currentProfilePictureSprite) InitializeAvatarContent();
  _view.profileUserNameText->SetText(event.currentProfileName);
}

}  // namespace loramel
