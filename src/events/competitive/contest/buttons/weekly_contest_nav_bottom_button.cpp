/*
 * Keeps the bottom bar's contest button in step with the contest. UpdateButtonState derives one
 * state from the contest, the network and the tutorial, and sets the parts to match. It runs about
 * once a second from the game loop, at the frame's end after a week has ended, and on the page's
 * own actions. OnReset drops both subscriptions and OnMenuStart takes them up again.
 */
#include "events/competitive/contest/buttons/weekly_contest_nav_bottom_button.h"

#include "core/prefs/player_prefs_manager.h"
#include "core/services/event_bus.h"
#include "core/services/game_loop.h"
#include "engine/base/time.h"
#include "events/competitive/contest/weekly_contest_manager.h"
#include "events/competitive/contest/weekly_contest_remote_config_parameter.h"
#include "payloads/competitive.h"
#include "platform/connectivity_service.h"

namespace loramel {
namespace {

using State = WeeklyContestButtonState;

constexpr double REFRESH_SECONDS = 1;
constexpr std::string_view OFFLINE_RANK = "?";

bool IsWaitingForTutorial() {
  return WeeklyContestRemoteConfigParameter::IsPushTutorialAvailable() &&
         !PlayerPrefsManager::GetBool(PlayerPrefKeys::WEEKLY_CONTEST_TUTORIAL);
}

}  // namespace

WeeklyContestNavBottomButton::WeeklyContestNavBottomButton(Node& node) : Component(node), _properties(node) {
  SetWantsUpdates(true);
}

void WeeklyContestNavBottomButton::Initialize() {
  if (std::exchange(_isInitialized, true)) return;
  _contestManager = &Service<WeeklyContestManager>();
  Subscribe();
  UpdateButtonState();
}

void WeeklyContestNavBottomButton::Subscribe() {
  if (!_gameLoopSubscription.IsActive()) {
    _gameLoopSubscription = Service<GameLoop>().Subscribe(*this, [this](float) {
      // The game loop calls more often than the look needs, so calls before the stored time do
      // nothing.
      if (Time::Now() < _updateTime) return;
      _updateTime = Time::Now() + REFRESH_SECONDS;
      UpdateButtonState();
    });
  }
  if (!_weekEndSubscription.IsActive()) {
    _weekEndSubscription =
        loramel::Subscribe<WeeklyContestWeekEndedEvent>(*this, [this] { _refreshAtFrameEnd = true; });
  }
}

void WeeklyContestNavBottomButton::UpdateButtonState() {
  if (!_isInitialized) return;
  WeeklyContestManager& contest = *_contestManager;
  const bool isActive = contest.IsWeeklyContestActive();
  const bool isOnline = Service<ConnectivityService>().CheckNetworkStatus(false);
  // Set before the early return below, so an active contest shows the icon offline even while the
  // tutorial holds back the rest.
  _properties.wifiIcon->SetActive(isActive && !isOnline);

  if (!isActive || IsWaitingForTutorial()) {
    _state = State::DISABLED;
    _properties.rankHolder->SetActive(false);
    _properties.warningIndicator->SetActive(false);
    _properties.claimObject->SetActive(false);
    return;
  }
  // The order decides: offline comes first, so a waiting reward is not offered without a network,
  // and a claim outranks an unseen week end.
  _state = !isOnline                    ? State::ACTIVE
           : contest.IsPendingReward()  ? State::CLAIM
           : contest.HasUnseenWeekEnd() ? State::FINISHED
                                        : State::ACTIVE;
  if (_state == State::ACTIVE) {
    contest.SetUserPreviousScore();
    const int rank = contest.GetCurrentPlayerRank();
    // The rank is stored offline too, although the text then shows a question mark.
    contest.SetButtonLastKnownRank(rank);
    ShowRank(isOnline, rank);
    _properties.warningIndicator->SetActive(false);
    _properties.claimObject->SetActive(false);
    return;
  }
  // The week has ended here, so the place comes from the finished board and not from the running
  // one.
  ShowRank(isOnline, contest.GetPendingRewardRank());
  _properties.warningIndicator->SetActive(_state == State::FINISHED && !_badgeSeen);
  _properties.claimObject->SetActive(_state == State::CLAIM && !_badgeSeen);
}

void WeeklyContestNavBottomButton::ShowRank(bool isOnline, int rank) {
  _properties.rankHolder->SetActive(true);
  _properties.rankText->SetText(isOnline ? std::to_string(rank) : std::string(OFFLINE_RANK));
}

void WeeklyContestNavBottomButton::OnMenuStart() {
  Initialize();
  _badgeSeen = false;
  UpdateButtonState();
  // Initialize returns early on later visits, so subscriptions cancelled by OnReset are renewed
  // here; those still active are left alone.
  Subscribe();
}

void WeeklyContestNavBottomButton::OnPageSelected() {
  // Only a badge that could be showing is marked as seen, so a week that ends after a look at the
  // running board still gets its badge.
  if (_state == State::CLAIM || _state == State::FINISHED) _badgeSeen = true;
  UpdateButtonState();
}

void WeeklyContestNavBottomButton::OnReset() {
  _gameLoopSubscription.Cancel();
  _weekEndSubscription.Cancel();
}

// The contest may hear of the new week after the button does, so the look waits for the end of the frame.
void WeeklyContestNavBottomButton::OnLateUpdate(float) {
  if (std::exchange(_refreshAtFrameEnd, false)) UpdateButtonState();
}

}  // namespace loramel
