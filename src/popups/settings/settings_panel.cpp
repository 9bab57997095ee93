/*
 * Connects the settings buttons to the saved preferences and to the services behind them. Plain
 * listeners are added once at initialisation, while the switches, the home button and the account
 * text are set from the current state at each opening. The preference is what counts and the
 * switch just displays it: a tap writes the preference, then animates the switch, then tells the
 * service concerned, if there is one. Permission and account requests may be answered later, so
 * their callbacks are bound to the panel's life.
 */
#include "popups/settings/settings_panel.h"

#include "core/clock/date_time_extensions.h"
#include "core/localization/devad_localization.h"
#include "core/modules/main_scene_reloader.h"
#include "core/popups/popup_manager.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/version.h"
#include "host/device.h"
#include "host/host.h"
#include "platform/account/sign_in_manager.h"
#include "platform/audio/audio_manager.h"
#include "platform/notification_manager.h"
#include "popups/account/delete_account_popup.h"
#include "popups/account/save_progress_popup.h"
#include "popups/account/sign_out_popup.h"
#include "popups/settings/language_popup.h"
#include "popups/settings/support_mail.h"
#include "popups/system/loading_panel.h"
#include "widgets/messages/toast_message_service.h"

namespace loramel {
namespace {

using enum PlayerPrefKeys;

constexpr double SPAM_INTERVAL_SECONDS = 1;
constexpr int SPAM_COUNT_FOR_BUILD_NUMBER = 5;

// Answers the new value.
bool Flip(PlayerPrefKeys key, DevadToggleButton& button) {
  const bool on = !PlayerPrefsManager::GetBool(key);
  PlayerPrefsManager::SetBool(key, on);
  button.ToggleWithAnimation(on);
  return on;
}

// The reminders were written in the old language. The new main scene schedules them again.
void HandleNotificationsOnLanguageChange() {
  if (!PlayerPrefsManager::GetBool(NOTIFICATION)) return;
  Service<NotificationManager>().CancelAllNotifications();
  if (PlayerPrefsManager::GetInt(APP_OPEN_COUNT) == 1) PlayerPrefsManager::SetBool(FIRST_OPEN_FOR_NOTIFICATION, false);
}

void RebuildInNewLanguage() {
  // Has to come before the reload: the new scene schedules its own reminders, and cancelling after
  // that would remove them too.
  HandleNotificationsOnLanguageChange();
  OpenPopup<LoadingPanel>();
  Service<MainSceneReloader>().ReloadMainSceneForLanguageChange();
}

void OpenAddress(const std::string& url) {
  // An address that is not configured gets its own message, apart from one that the device fails
  // to open.
  if (url.empty()) return ShowToast(Localize("settingsAddressMissingText"));
  if (!Host::Get().device->OpenUrl(url)) ShowToast(Localize("settingsAddressFailedText"));
}

void WriteToSupport() {
  const std::string& address = Host::Get().settings.supportAddress;
  // A mail link is never empty, even without an address. The empty address is therefore passed on
  // as it is, which leads to the message about a missing one.
  OpenAddress(address.empty() ? "" : SupportMailUrl(address));
}

}  // namespace

void SettingsPanel::Initialize() {
  _view.homeButton->AddListener(*this, &SettingsPanel::HomeButtonOnClick);
  // The action is a free function and captures nothing, so it does not depend on this panel when
  // the language is confirmed.
  _view.languageButton->AddListener(*this,
                                    [] { OpenPopup<LanguagePopup>({.languageChangeAction = RebuildInNewLanguage}); });
  _view.saveProgressButton->AddListener(*this, &SettingsPanel::SaveProgressButtonOnClick);
  _view.deleteAccountButton->AddListener(*this, [] { OpenPopup<DeleteAccountPopup>(); });
  _view.supportButton->AddListener(*this, WriteToSupport);
  _view.privacyButton->AddListener(*this, [] { OpenAddress(Host::Get().settings.privacyUrl); });
  _view.termsButton->AddListener(*this, [] { OpenAddress(Host::Get().settings.termsUrl); });
  _view.versionButton->onClick.Subscribe(*this, [this] { VersionButtonOnClick(); });
  _view.versionText->SetText(fmt::format("v{}", GameVersion()));
}

void SettingsPanel::Open() {
  InitializeButtons();
  SetSaveProgressText();
}

void SettingsPanel::InitializeButtons() {
  // The permission can be withdrawn in the system's settings between two openings. This has to
  // precede the set-up of the notification switch, which reads the preference corrected here.
  if (!Service<NotificationManager>().IsNotificationPermissionEnable()) {
    PlayerPrefsManager::SetBool(NOTIFICATION, false);
  }
  _view.musicButton->Initialize(PlayerPrefsManager::GetBool(MUSIC), [this] { MusicButtonOnClick(); });
  _view.soundButton->Initialize(PlayerPrefsManager::GetBool(SOUND), [this] { Flip(SOUND, *_view.soundButton); });
  _view.hapticButton->Initialize(PlayerPrefsManager::GetBool(HAPTIC), [this] { Flip(HAPTIC, *_view.hapticButton); });
  _view.notificationButton->Initialize(PlayerPrefsManager::GetBool(NOTIFICATION),
                                       [this] { NotificationButtonOnClick(); });
  _view.homeButton->GetNode().SetActive(!_properties.fromMenu);
}

void SettingsPanel::MusicButtonOnClick() {
  auto& audio = Service<AudioManager>();
  // Flip answers the value after the tap, so true means that the music has just been switched on.
  Flip(MUSIC, *_view.musicButton) ? audio.PlayMusic() : audio.StopMusic();
}

void SettingsPanel::NotificationButtonOnClick() {
  // Switching off needs no permission. Switching on waits for it: until it is granted, neither the
  // preference nor the switch changes, so a refusal leaves both off.
  if (PlayerPrefsManager::GetBool(NOTIFICATION)) return SetNotifications(false);
  _permissionRequest.WhenGranted(WhileAlive([this] { SetNotifications(true); }));
}

// Takes the wanted value instead of flipping the saved one, because a grant may come long after
// the tap.
void SettingsPanel::SetNotifications(bool on) {
  PlayerPrefsManager::SetBool(NOTIFICATION, on);
  _view.notificationButton->ToggleWithAnimation(on);
  auto& notifications = Service<NotificationManager>();
  on ? notifications.DayReminderNotification() : notifications.CancelAllNotifications();
}

void SettingsPanel::HomeButtonOnClick() {
  // Closing is started first, so the action finds the panel already on its way out.
  ClosePopup();
  Invoke(_properties.OnHomeButtonClicked);
}

void SettingsPanel::SaveProgressButtonOnClick() {
  // Both branches share this callback, as either can change what the button should say. Signing
  // out begins only when the player accepts it in the popup.
  const Action refresh = WhileAlive([this] { SetSaveProgressText(); });
  if (!Service<SignInManager>().IsSignedIn()) return OpenPopup<SaveProgressPopup>({}, refresh);
  OpenPopup<SignOutPopup>({.acceptCallback = [refresh] { Service<SignInManager>().SignOut(refresh); }});
}

void SettingsPanel::SetSaveProgressText() {
  _view.saveProgressButton->text->SetKey(Service<SignInManager>().IsSignedIn() ? "signOutText"
                                                                               : "settingsSaveProgressText");
}

void SettingsPanel::VersionButtonOnClick() {
  const DateTime now = DateTimeExtensions::Now();
  // The exchange stores this tap and answers the one before it, so the pause is measured between
  // neighbouring taps and not from the first of the series.
  const bool isQuick = (now - std::exchange(_lastSpamTime, now)).TotalSeconds() <= SPAM_INTERVAL_SECONDS;
  // Taps half a second apart count 0, 1, 2, 3, 4, 5, so the sixth shows the build number. A pause
  // of more than a second starts again at 0.
  _spamCount = isQuick ? _spamCount + 1 : 0;
  if (_spamCount >= SPAM_COUNT_FOR_BUILD_NUMBER) {
    _view.versionText->SetText(fmt::format("v{} ({})", GameVersion(), BuildNumber()));
  }
}

}  // namespace loramel
