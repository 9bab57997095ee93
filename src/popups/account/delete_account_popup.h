#pragma once

#include "popups/account/question_dialog_view.h"

namespace loramel {

// Asks before the account and all progress are deleted and the game quits. Nothing is deleted while offline.
class DeleteAccountPopup final : public Popup<QuestionDialogView> {
 public:
  static constexpr PopupDescription DESCRIPTION{.className = "DeleteAccountPopup"};
  using Popup::Popup;

 private:
  void Initialize() override;
  void AcceptButtonOnClick();
};

}  // namespace loramel
