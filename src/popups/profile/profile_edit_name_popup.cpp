/*
 * Edits the player's name in a text field whose changes decide the hint, the button's label and
 * whether the button works. A long enough name is stored, reported to analytics and sent out as an
 * event, and then the popup closes.
 */
#include "popups/profile/profile_edit_name_popup.h"

#include "core/prefs/player_prefs_manager.h"
#include "core/services/event_bus.h"
#include "engine/base/unicode.h"
#include "payloads/menu.h"
#include "platform/account/social_network_manager.h"
#include "widgets/buttons/plate_color.h"

namespace loramel {
namespace {

// Counted in UTF-16, as the platforms' own text fields count, so two emoji make a name.
constexpr int MIN_NAME_LENGTH = 3;

// "Al" counts 2 and fails, while "Ana" counts 3 and passes.
bool IsLongEnough(std::string_view name) { return Utf16Length(name) >= MIN_NAME_LENGTH; }

}  // namespace

void ProfileEditNamePopup::Initialize() {
  _view.saveButton->AddListener(*this, &ProfileEditNamePopup::OnSaveButtonClicked);
  _view.nameInputField->onValueChanged.Subscribe(*this, [this](const auto& name) { OnInputFieldValueChanged(name); });
  // Submitting a name that is too short puts the focus back in the field, so typing can go on.
  _view.nameInputField->onSubmit.Subscribe(*this, [this](const auto&) {
    _view.saveButton->IsInteractable() ? OnSaveButtonClicked() : _view.nameInputField->Focus();
  });
}

void ProfileEditNamePopup::Open() {
  _view.nameInputField->SetText("");
  _view.nameInputField->SetPlaceholder(PlayerPrefsManager::GetString(PlayerPrefKeys::PROFILE_NAME));
  // Set last, so that the untouched state stands even if emptying the field reports a change. An
  // empty name would otherwise grey the button out.
  ShowState("enterYourNameText", "okText", true);
}

void ProfileEditNamePopup::OnInputFieldValueChanged(const std::string& name) {
  if (IsLongEnough(name)) return ShowState("enterYourNameText", "saveText", true);
  ShowState("enterAtLeastThreeCharsText", "okText", false);
}

void ProfileEditNamePopup::ShowState(std::string_view infoKey, std::string_view buttonKey, bool isButtonEnabled) {
  _view.infoText->SetKey(infoKey);
  _view.saveButton->text->SetKey(buttonKey);
  _view.saveButton->SetInteractable(isButtonEnabled);
  SetPlateColor(*_view.saveButton, isButtonEnabled ? PlateColor::GREEN : PlateColor::GREY);
}

void ProfileEditNamePopup::OnSaveButtonClicked() {
  // The length is checked again because the button also works before anything is typed. The field
  // is then empty, and the press just closes the popup.
  if (const std::string name = _view.nameInputField->GetText(); IsLongEnough(name)) {
    PlayerPrefsManager::SetString(PlayerPrefKeys::PROFILE_NAME, name);
    SocialNetworkManager::SendNameChangeAnalyticsEvent(name);
    // Carries no picture, which tells listeners to keep the one they show.
    Fire(OnProfileEditEvent{.currentProfileName = name});
  }
  ClosePopup();
}

}  // namespace loramel
