#pragma once

#include "popups/account/question_dialog_view.h"

namespace loramel {

struct SignOutPopupProperties : PopupProperties {
  Action acceptCallback;
};

// Asks before signing out. Which account that means is the opener's business.
class SignOutPopup final : public Popup<QuestionDialogView, SignOutPopupProperties> {
 public:
  static constexpr PopupDescription DESCRIPTION{.className = "SignOutPopup"};
  using Popup::Popup;

 private:
  void Initialize() override;
  void AcceptButtonOnClick();
};

}  // namespace loramel
