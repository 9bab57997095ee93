#pragma once

#include "core/popups/popup.h"

namespace loramel {

struct NewLevelsPopupProperties : PopupProperties {
  Action reloadAction;
};

struct NewLevelsPopupView : IPopupView {
  using IPopupView::IPopupView;
  Handle<DevadButton> confirmButton = Bind("confirmButton");
};

// Tells a player in legendary mode that an update has added sections. The mode ends as it opens, so it never closes by
// itself: both buttons lead to the reload, which takes it away.
class NewLevelsPopup final : public Popup<NewLevelsPopupView, NewLevelsPopupProperties> {
 public:
  static constexpr PopupDescription DESCRIPTION{.className = "NewLevelsPopup"};
  using Popup::Popup;

 private:
  void Initialize() override { _view.confirmButton->AddListener(*this, &NewLevelsPopup::Reload); }
  void Open() override;
  void OnCloseButtonClick() override { Reload(); }

  void Reload();
};

}  // namespace loramel
