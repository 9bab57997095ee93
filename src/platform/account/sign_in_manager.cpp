/*
 * Ties the stored account to the server's copy of the player's progress. A new sign-in stores the
 * account with a pending flag and loads the record, and the flag lets an unfinished load resume at
 * the next boot. A record ahead of this device waits in `_waitingRecord` until it is applied and
 * the main scene rebuilt, while one that is behind is replaced by an upload. Uploads need
 * `_canSaveUser`, which an answer of found or not found sets. Loads and their retries belong to
 * `_account`, so that signing out can cancel them.
 */
#include "platform/account/sign_in_manager.h"

#include "core/modules/main_scene_reloader.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/services/event_bus.h"
#include "core/services/game_loop.h"
#include "engine/tween/tween.h"
#include "payloads/platform.h"
#include "payloads/system_popups.h"
#include "platform/account/social_network_manager.h"
#include "platform/connectivity_service.h"
#include "platform/notification_manager.h"

namespace loramel {
namespace {

using enum PlayerPrefKeys;
using enum ProgressAnswer::Outcome;

constexpr float LOGIN_RETRY_SECONDS = 10;

void StoreAccount(std::string_view userId, std::string_view platform) {
  PlayerPrefsManager::SetString(SIGN_IN_USER_ID_KEY, userId);
  PlayerPrefsManager::SetString(SIGN_IN_PLATFORM_KEY, platform);
}

void DeleteAllButNoAds() {
  // Read before the wipe, which would otherwise take it along with everything else.
  const int noAds = PlayerPrefsManager::GetInt(NO_AD);
  PlayerPrefsManager::DeleteAll();
  PlayerPrefsManager::SetInt(NO_AD, noAds);
  PlayerPrefsManager::Flush();
}

}  // namespace

std::string SignInManager::GetUserID() const { return PlayerPrefsManager::GetString(SIGN_IN_USER_ID_KEY); }

std::string SignInManager::GetPlatform() const { return PlayerPrefsManager::GetString(SIGN_IN_PLATFORM_KEY); }

void SignInManager::SignIn(SignInPlatform platform, SignInCallback callback, Action noConnectionAction) {
  // Without a connection `callback` is not called, and `noConnectionAction` goes to the check
  // instead.
  if (!Service<ConnectivityService>().CheckNetworkStatus(true, std::move(noConnectionAction))) return;
  OpenLoadingPanel();
  const auto provider = ISignIn::For(platform);
  // A platform without a provider is answered at once with only its name filled in, so the
  // callback and the loading panel are handled as for any other answer.
  if (!provider) return OnSignInAnswer({platform}, callback);
  provider->SignIn(*this, [this, callback](const SignInParameters& answer) { OnSignInAnswer(answer, callback); });
}

void SignInManager::OnSignInAnswer(const SignInParameters& answer, const SignInCallback& callback) {
  // Must be worked out before the account is stored, because the steps below depend on whether the
  // player was signed out on entry.
  const bool isNewAccount = answer.success && !IsSignedIn();
  if (!IsSignedIn()) StoreAccount(answer.userID, answer.success ? StoredNameOf(answer.platform) : "");
  // Set before the callback and the load, so that a quit in between still leaves the load to be
  // resumed.
  if (isNewAccount) PlayerPrefsManager::SetBool(SIGN_IN_LOGIN_DATA_PENDING, true);
  Invoke(callback, answer);
  if (isNewAccount) {
    LoginLoad();
  } else {
    CloseLoadingPanel();
    Fire(OpenLoginStatusPopupEvent{answer.platform, answer.success});
  }
  // Reports the stored account, which for a player who was already signed in is the earlier one,
  // not that of the answer.
  if (answer.success) Fire(SignInEvent{GetUserID(), GetPlatform()});
}

void SignInManager::SignOut(SignInPlatform platform, Action signOutCallback) {
  // Only the stored platform's sign-out clears the account. For another platform just its provider
  // is signed out, and the stored account stays.
  if (GetPlatform() == StoredNameOf(platform)) return SignOut(std::move(signOutCallback));
  if (const auto provider = ISignIn::For(platform)) provider->SignOut(*this, std::move(signOutCallback));
}

void SignInManager::SignOut(Action signOutCallback) {
  const auto provider = ISignIn::For(GetPlatformType());
  if (!provider) return;
  provider->SignOut(*this, [this, signOutCallback] {
    ClearAccount();
    Invoke(signOutCallback);
  });
}

// Nothing that was learnt about this account may reach the next one.
void SignInManager::ClearAccount() {
  _account.CancelAll();
  _waitingRecord.reset();
  _canSaveUser = false;
  _failedUploads = 0;
  CloseLoadingPanel();
  StoreAccount("", "");
  Fire<SignOutEvent>();
}

void SignInManager::DeleteUser() {
  OpenLoadingPanel();
  if (!IsSignedIn()) return DeleteLocalData();
  // An answer that is still on its way could upload the record again.
  _account.CancelAll();
  // If the server does not confirm the deletion, the local data stays and only the panel closes.
  ProgressServer::Delete(*this, GetUserID(),
                         [this](bool deleted) { deleted ? DeleteLocalData() : CloseLoadingPanel(); });
}

void SignInManager::DeleteLocalData() {
  // As the last of those who hear of the quit, because the others store things then.
  Service<GameLoop>().SubscribeApplicationQuit(*this, [] {
    Service<NotificationManager>().CancelAllNotifications();
    Service<SocialNetworkManager>().ForgetAccount();
    DeleteAllButNoAds();
  });
  // Has to follow the subscription, or the quit could pass before the wipe is registered.
  Fire<QuitRequestedEvent>();
}

void SignInManager::LoadSaveUserProgressOnBoot() {
  // A loading panel that was open has gone with the old scene.
  _isLoadingPanelOpen = false;
  if (!IsSignedIn() || !PlayerPrefsManager::GetBool(SIGN_IN_LOGIN_DATA_PENDING)) return LoadSaveUserProgress();
  OpenLoadingPanel();
  LoginLoad();
}

void SignInManager::LoadSaveUserProgress() {
  if (!CanReachAccount()) return;
  // Without a login pending, a record that is ahead is only kept, and the play button applies it
  // later.
  ProgressServer::Get(_account, GetUserID(), [this](const ProgressAnswer& answer) { Reconcile(answer); });
}

void SignInManager::PlayButtonLoadUserProgressAction(Action playButtonAction) {
  // The player may have caught up since it was read, offline for instance.
  if (_waitingRecord && _waitingRecord->CompareWithLocalProgress() != DBProgressStatus::LARGER) _waitingRecord.reset();
  // The action does not run when a record is applied, since the main scene is about to be rebuilt.
  if (!_waitingRecord) return Invoke(std::move(playButtonAction));
  OpenLoadingPanel();
  ApplyWaitingRecord();
}

bool SignInManager::CanReachAccount() const {
  return IsSignedIn() && Service<ConnectivityService>().CheckNetworkStatus();
}

void SignInManager::LoginLoad() {
  if (!CanReachAccount()) return CloseLoadingPanel();
  ProgressServer::Get(_account, GetUserID(), [this](const ProgressAnswer& answer) { OnLoginAnswer(answer); });
}

void SignInManager::OnLoginAnswer(const ProgressAnswer& answer) {
  Reconcile(answer);
  const bool isServerAhead = answer.outcome == FOUND && _waitingRecord;
  // If the panel has closed in the meantime, the record goes on waiting for the play button and
  // the pending flag stays set.
  if (isServerAhead && _isLoadingPanelOpen) return ApplyWaitingRecord();

  CloseLoadingPanel();
  const bool isSettled = answer.outcome == NOT_FOUND || (answer.outcome == FOUND && !isServerAhead);
  if (isSettled) PlayerPrefsManager::SetBool(SIGN_IN_LOGIN_DATA_PENDING, false);
  if (isSettled || answer.outcome == DATABASE_ERROR) Fire(OpenLoginStatusPopupEvent{GetPlatformType(), true});
  // The other errors are not retried here, but they leave the flag set, so the next boot loads
  // again.
  if (answer.outcome == NO_ANSWER || answer.outcome == DATABASE_ERROR) {
    Delay(_account, LOGIN_RETRY_SECONDS, [this] { LoginLoad(); });
  }
}

void SignInManager::Reconcile(const ProgressAnswer& answer) {
  // Uploads stop until a later answer shows what the server holds. The remaining failures leave
  // the permission as it was.
  if (answer.outcome == DATABASE_ERROR) _canSaveUser = false;
  if (answer.outcome != FOUND && answer.outcome != NOT_FOUND) return;
  _canSaveUser = true;
  // The player level decides first: against 12 and 9 here, a record of 13 and 1 is larger and
  // waits, while one of 12 and 5 is smaller and is overwritten by an upload. A record that was not
  // found counts as smaller, so the upload creates it.
  const auto status = answer.outcome == FOUND ? answer.record.CompareWithLocalProgress() : DBProgressStatus::SMALLER;
  _waitingRecord = status == DBProgressStatus::LARGER ? std::optional(answer.record) : std::nullopt;
  if (status == DBProgressStatus::SMALLER) SaveUserProgress();
}

void SignInManager::ApplyWaitingRecord() {
  // A record must be waiting, which both callers check. It is taken out first, so whatever runs
  // during the overwrite finds none waiting.
  std::exchange(_waitingRecord, std::nullopt)->OverwriteLocalProgress();
  PlayerPrefsManager::SetBool(SIGN_IN_LOGIN_DATA_PENDING, false);
  // Restoring keeps the larger of some counts, so the result can exceed the record: a streak of 9
  // here against 4 there stays 9 and goes up.
  SaveUserProgress();
  // The panel now belongs to the rebuild.
  _isLoadingPanelOpen = false;
  Service<MainSceneReloader>().ReloadMainSceneForSignIn();
}

// A stored value that reads as damaged goes up as the game reads it, and is written back so, lest every upload wait
// for a key that only a restore or legendary mode would write again.
void SignInManager::SaveUserProgress() {
  if (!_canSaveUser || !CanReachAccount()) return;
  DataBaseUser::RepairLocalProgress();
  ProgressServer::Set(*this, GetUserID(), DataBaseUser::FromLocalProgress(),
                      [this](bool stored) { _failedUploads = stored ? 0 : _failedUploads + 1; });
}

void SignInManager::OpenLoadingPanel() {
  _isLoadingPanelOpen = true;
  Fire<OpenLoadingPanelEvent>();
}

// Leaves alone a panel that somebody else has opened.
void SignInManager::CloseLoadingPanel() {
  if (std::exchange(_isLoadingPanelOpen, false)) Fire<CloseLoadingPanelEvent>();
}

}  // namespace loramel
