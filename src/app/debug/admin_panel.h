#pragma once

#include "core/popups/popup.h"
#include "engine/text/text.h"

namespace loramel {

struct AdminPanelView : IPopupView {
  using IPopupView::IPopupView;
  Handle<Text> maxLevelText = Bind("maxLevelText");
  Handle<Text> localTimeText = Bind("localTimeText");
  Handle<DevadButton> doneButton = Bind("doneButton");
  Handle<DevadButton> adDebuggerButton = Bind("adDebuggerButton");
};

// The developers' panel: number fields for the level, the balances, the events and the clock. Done stores those that
// are filled in and rebuilds the game.
class AdminPanel final : public Popup<AdminPanelView> {
 public:
  static constexpr PopupDescription DESCRIPTION{.className = "AdminPanel", .popupType = PopupType::PANEL};
  using Popup::Popup;

  // From now on F12 opens it. There is no other way in.
  static void ListenForKey();

 private:
  void Initialize() override;
  void Open() override;

  void SetLocalTimeText();
  void DoneButtonClicked();
};

}  // namespace loramel
