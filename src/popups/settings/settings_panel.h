#pragma once

#include "core/clock/date_time.h"
#include "core/popups/popup.h"
#include "engine/text/text.h"
#include "popups/notifications/notification_permission_request.h"
#include "widgets/buttons/devad_toggle_button.h"

namespace loramel {

struct SettingsPanelProperties : PopupProperties {
  // There is no home button then.
  bool fromMenu = false;
  // Runs after `OnClose`.
  Action OnHomeButtonClicked;
};

struct SettingsPanelView : IPopupView {
  using IPopupView::IPopupView;
  Handle<DevadToggleButton> musicButton = Attach<DevadToggleButton>("musicButton");
  Handle<DevadToggleButton> soundButton = Attach<DevadToggleButton>("soundButton");
  Handle<DevadToggleButton> hapticButton = Attach<DevadToggleButton>("hapticButton");
  Handle<DevadToggleButton> notificationButton = Attach<DevadToggleButton>("notificationButton");
  Handle<DevadButton> homeButton = Bind("homeButton");
  Handle<DevadButton> languageButton = Bind("languageButton");
  Handle<DevadButton> saveProgressButton = Bind("saveProgressButton");
  Handle<DevadButton> supportButton = Bind("supportButton");
  Handle<DevadButton> privacyButton = Bind("privacyButton");
  Handle<DevadButton> termsButton = Bind("termsButton");
  Handle<DevadButton> deleteAccountButton = Bind("deleteAccountButton");
  Handle<Button> versionButton = Bind("versionText");
  Handle<Text> versionText = Bind("versionText");
};

// The switches, the language, the account and the legal pages. Over a board it is also the way back to the menu.
class SettingsPanel final : public Popup<SettingsPanelView, SettingsPanelProperties> {
 public:
  static constexpr PopupDescription DESCRIPTION{.className = "SettingsPanel", .popupType = PopupType::PANEL};
  using Popup::Popup;

 private:
  void Initialize() override;
  void Open() override;
  void OnOpeningAnimationComplete() override { Invoke(_properties.OnOpen); }

  void InitializeButtons();
  void MusicButtonOnClick();
  void NotificationButtonOnClick();
  void SetNotifications(bool on);

  void HomeButtonOnClick();
  void SaveProgressButtonOnClick();
  void SetSaveProgressText();
  void VersionButtonOnClick();

  NotificationPermissionRequest _permissionRequest;
  // The quick taps on the version, not counting the first of a series.
  int _spamCount = 0;
  DateTime _lastSpamTime;
};

}  // namespace loramel
