#pragma once

#include "core/popups/popup.h"
#include "engine/text/text_field.h"

namespace loramel {

struct ProfileEditNamePopupView : IPopupView {
  using IPopupView::IPopupView;
  Handle<Text> infoText = Bind("infoText");
  Handle<TextField> nameInputField = Bind("nameInputField");
  Handle<DevadButton> saveButton = Bind("saveButton");
};

// Takes a new name of three characters or more, just as it is typed. Until something is typed, its button only closes.
class ProfileEditNamePopup final : public Popup<ProfileEditNamePopupView> {
 public:
  static constexpr PopupDescription DESCRIPTION{.className = "ProfileEditNamePopup"};
  using Popup::Popup;

 private:
  void Initialize() override;
  void Open() override;
  void OnOpeningAnimationComplete() override { _view.nameInputField->Focus(); }

  void OnInputFieldValueChanged(const std::string& name);
  void ShowState(std::string_view infoKey, std::string_view buttonKey, bool isButtonEnabled);
  void OnSaveButtonClicked();
};

}  // namespace loramel
