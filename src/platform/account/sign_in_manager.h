#pragma once

#include <optional>

#include "platform/account/progress_server.h"
#include "platform/account/sign_in_providers.h"

namespace loramel {

// The player's account, and the copy of the progress that the game server keeps for it.
//
// The server's copy is always read before it is written. One that is behind is replaced. One that is ahead replaces
// the local progress: at once while the player waits for a sign-in, otherwise at the next press of Play.
class SignInManager : public Owner {
 public:
  bool IsSignedIn() const { return !GetUserID().empty(); }
  std::string GetUserID() const;
  // As it is stored.
  std::string GetPlatform() const;
  SignInPlatform GetPlatformType() const { return SignInPlatformNamed(GetPlatform()); }

  // Runs behind the loading panel and ends in the status popup or a rebuilt scene. An account that is already stored
  // stays the cloud account. The callbacks here may outlive the screen that gave them: wrap them in `WhileAlive`.
  void SignIn(SignInPlatform platform, SignInCallback callback = {}, Action noConnectionAction = {});
  // The stored account goes only if it is this platform's.
  void SignOut(SignInPlatform platform, Action signOutCallback = {});
  void SignOut(Action signOutCallback = {});
  // Deletes the server's copy, then everything stored but no-ads, and quits. When the server fails nothing is deleted.
  void DeleteUser();

  // Whenever the main scene starts.
  void LoadSaveUserProgressOnBoot();
  // At every level end. The player notices nothing.
  void LoadSaveUserProgress();
  // Runs the action, unless a record is waiting: that rebuilds the main scene instead.
  void PlayButtonLoadUserProgressAction(Action playButtonAction);
  // Whether the server has refused the last few uploads in a row, so that the player should hear of it.
  bool IsUploadFailing() const { return _failedUploads >= FAILED_UPLOADS_TOLD; }

 private:
  void OnSignInAnswer(const SignInParameters& answer, const SignInCallback& callback);
  void ClearAccount();
  void DeleteLocalData();

  bool CanReachAccount() const;
  void LoginLoad();
  void OnLoginAnswer(const ProgressAnswer& answer);
  // Takes note of an answer, and uploads when the server is behind.
  void Reconcile(const ProgressAnswer& answer);
  void ApplyWaitingRecord();
  void SaveUserProgress();

  void OpenLoadingPanel();
  void CloseLoadingPanel();

  // The requests and retries of the stored account.
  Scope _account;
  // The server's record while it is ahead.
  std::optional<DataBaseUser> _waitingRecord;
  bool _canSaveUser = false;
  bool _isLoadingPanelOpen = false;
  // One refusal may be a passing fault of the server's; a few in a row, at as many level ends, are not.
  static constexpr int FAILED_UPLOADS_TOLD = 3;
  int _failedUploads = 0;
};

}  // namespace loramel
