/*
 * Chooses between the contest board and a notice in its place, and refreshes the board when the
 * page is selected, the contest week ends or the network comes back. SetPageTypeProperties checks
 * contest and network and stores the outcome in _isNoConnection, which IsContestOpen and the
 * polling in OnUpdate then rely on, so it has to run before RefreshLeaderboard. Event handlers and
 * their delayed work share one scope that is emptied when the page is deactivated.
 */
#include "menu/leaderboard/menu_leaderboard_page.h"

#include "core/localization/devad_localization.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/services/event_bus.h"
#include "core/services/service_locator.h"
#include "engine/tween/routine.h"
#include "events/competitive/contest/weekly_contest_manager.h"
#include "events/competitive/contest/weekly_contest_remote_config_parameter.h"
#include "menu/menu_state_handler.h"
#include "payloads/competitive.h"
#include "payloads/menu.h"
#include "platform/connectivity_service.h"

namespace loramel {
namespace {

constexpr float CONNECTION_CHECK_SECONDS = 1;

bool IsOnline() { return Service<ConnectivityService>().CheckNetworkStatus(/*showPopup=*/false); }

}  // namespace

MenuLeaderboardPage::MenuLeaderboardPage(Node& node) : IMenuPage(node), _view(node) { SetWantsUpdates(true); }

bool MenuLeaderboardPage::IsOnOffer() const {
  return WeeklyContestRemoteConfigParameter::IsBottomNavigatorButtonEnableAndActive();
}

void MenuLeaderboardPage::OnInitialize() {
  _view.leaderboard->Initialize({.menuStateHandler = &StateHandler(),
                                 .bottomAreaY = BOTTOM_AREA_Y,
                                 .listBottomWithResult = BOTTOM_AREA_TOP_OFFSET,
                                 .listBottomWithoutResult = 0,
                                 .onContestEnded = _properties.closeLeaderboardAction});
  UseScrollView(_view.leaderboard->GetScrollView(), MenuState::EXPLORE_SCROLL);
  _view.leaderboard->UpdateTimer();
  // This has to precede the refresh: _isNoConnection starts as false, so an offline start would
  // otherwise count as an open contest.
  SetPageTypeProperties();
  RefreshLeaderboard();
  Subscribe();
}

// The contest is asked afresh, but the network answer is the one that SetPageTypeProperties last
// stored, so no network check is made here.
bool MenuLeaderboardPage::IsContestOpen() const {
  return Service<WeeklyContestManager>().IsWeeklyContestActive() && !_isNoConnection;
}

void MenuLeaderboardPage::SetPageTypeProperties() {
  const bool active = Service<WeeklyContestManager>().IsWeeklyContestActive();
  // With no active contest the network is not checked and the flag is false, so OnUpdate does not
  // poll behind the locked notice.
  _isNoConnection = active && !IsOnline();
  const bool open = active && !_isNoConnection;
  _view.openPage->SetActive(open);
  _view.lockedPage->SetActive(!open);
  _view.lockedHolder->SetActive(!active);
  _view.noConnectionHolder->SetActive(_isNoConnection && !_isLoading);
  _view.loadingHolder->SetActive(_isNoConnection && _isLoading);
  if (!active) {
    _view.lockedText->SetText(
        Localize("leaderboardUnlockAtText", WeeklyContestRemoteConfigParameter::GetStartingLevel()));
  }
}

void MenuLeaderboardPage::RefreshLeaderboard() {
  if (IsContestOpen()) _view.leaderboard->RefreshLeaderboard();
  // Runs for a closed contest too, since the navigation button has to follow either state.
  Invoke(_properties.setNavButtonProperties);
}

void MenuLeaderboardPage::OnPageSelected() {
  SetPageTypeProperties();
  WeeklyContestLeaderboard& board = *_view.leaderboard;
  board.SetButtonsInteractable(false);
  RefreshLeaderboard();
  if (IsContestOpen()) {
    board.PlaySlideInAnimation();
    board.PlayTrophyAnimation();
  }
  board.EnableButtons();
  Invoke(_properties.onLeaderboardPageSelected);
}

void MenuLeaderboardPage::OnMenuStart(bool /*levelEnd*/, GameMode) {
  SetPageTypeProperties();
  Invoke(_properties.onLeaderboardMenuStart);
}

void MenuLeaderboardPage::OnReset() { Invoke(_properties.onLeaderboardReset); }

void MenuLeaderboardPage::SetScrollRectStatus(bool status) { _view.leaderboard->SetScrollEnabled(status); }

void MenuLeaderboardPage::SetPagesButtonsStatus(bool status) {
  WeeklyContestLeaderboard& board = *_view.leaderboard;
  // A request to enable the buttons during a rank animation switches them off instead.
  board.SetButtonsInteractable(status && !board.IsRankAnimating());
}

void MenuLeaderboardPage::ActivatePage() {
  Subscribe();
  GetNode().SetActive(true);
}

void MenuLeaderboardPage::DeactivatePage() {
  Unsubscribe();
  GetNode().SetActive(false);
}

void MenuLeaderboardPage::Subscribe() {
  // ActivatePage may come before initialization; OnInitialize makes the call again itself.
  if (!IsInitialized()) return;
  // Emptying the scope first keeps repeated calls from stacking handlers. Without it, OnInitialize
  // followed by ActivatePage would handle each week's end twice.
  Unsubscribe();
  loramel::Subscribe<WeeklyContestWeekEndedEvent>(_subscriptions, [this] {
    // A page out of sight ignores the event and catches up in OnPageSelected. The one-frame wait
    // sits in the same scope as the handlers, so Unsubscribe drops it as well.
    if (GetNode().IsActiveInHierarchy()) DelayOneFrame(_subscriptions, [this] { OnWeekEnded(); });
  });
  loramel::Subscribe<OnProfileEditEvent>(_subscriptions, [this](const OnProfileEditEvent& event) {
    if (GetNode().IsActiveInHierarchy()) _view.leaderboard->SetPlayerName(event.currentProfileName);
  });
}

void MenuLeaderboardPage::Unsubscribe() { _subscriptions.CancelAll(); }

void MenuLeaderboardPage::OnWeekEnded() {
  RefreshLeaderboard();
  WeeklyContestLeaderboard& board = *_view.leaderboard;
  board.EnableButtons();
  if (IsContestOpen()) board.PlaySlideInAnimation();
  board.UpdateTimer();
}

void MenuLeaderboardPage::OnUpdate(float deltaTime) {
  _clock += deltaTime;
  // Polls only while the page is known to be offline and no loading turn is running. A check at
  // clock 5.0 moves the next one to 6.0, and frames in between return here. After a long time
  // online the stored time has passed, so the first check comes at once.
  if (!_isNoConnection || _isLoading || _clock < _nextConnectionCheck) return;
  _nextConnectionCheck = _clock + CONNECTION_CHECK_SECONDS;
  if (IsOnline()) ShowLoading();
}

// A short turn of the loading petals, so that the board does not simply pop up under the player's finger.
void MenuLeaderboardPage::ShowLoading() {
  _isLoading = true;
  SetPageTypeProperties();
  Node& icon = *_view.loadingIcon;
  icon.KillTweens();
  icon.SetRotation(0);
  icon.RotateTo(-360, LOADING_TURN_SECONDS).With(Ease::LINEAR).OnComplete([this] {
    // The flag is cleared before SetPageTypeProperties reads it. If the network has gone again by
    // now, that call brings back the offline notice and polling resumes.
    _isLoading = false;
    SetPageTypeProperties();
    RefreshLeaderboard();
  });
}

}  // namespace loramel
