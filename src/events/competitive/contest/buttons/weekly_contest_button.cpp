/*
 * Shows the weekly contest on a menu button in one of three looks: a reward to claim, a finished
 * week, or the running week with its countdown and the player's rank. Initialize and
 * SetButtonActiveStatus decide whether the button is there, and UpdateButtonState picks the look,
 * about once a second while subscribed and after events such as a closed panel. In a running week
 * the rank shown is the last known one, not the newest, so that a better place can be revealed by
 * the gain animation and its balloon. When the bottom navigator has the contest, the button stays
 * out of the way.
 */
#include "events/competitive/contest/buttons/weekly_contest_button.h"

#include "core/clock/countdown_text.h"
#include "core/localization/devad_localization.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/services/event_bus.h"
#include "core/services/game_loop.h"
#include "engine/base/time.h"
#include "events/competitive/contest/weekly_contest_manager.h"
#include "events/competitive/contest/weekly_contest_remote_config_parameter.h"
#include "payloads/competitive.h"
#include "payloads/feedback.h"
#include "payloads/navigation.h"
#include "platform/connectivity_service.h"

namespace loramel {
namespace {

using Parameters = WeeklyContestRemoteConfigParameter;

constexpr double REFRESH_SECONDS = 1;
constexpr float SHINE_DELAY = 2;
constexpr float SHINE_SECONDS = 0.55f;
constexpr int MOST_FLYING_ITEMS = 3;
constexpr float ITEM_SCALE = 0.55f;
// The gain's "+N" begins to rise this long after the last item took off; the balloon opens with it.
constexpr float FLIGHT_STAGGER = 0.2f;
constexpr float RISE_DELAY = 0.4f;
constexpr std::string_view DEFAULT_BACKGROUND = "ui/round_paper";
constexpr std::string_view CLAIM_BACKGROUND = "ui/round_gold";
constexpr std::string_view OFFLINE_RANK = "?";

constexpr float BALLOON_OPEN_SECONDS = 0.25f;
constexpr float BALLOON_READ_SECONDS = 1;

// The opener is kept in a service and not in the button, so it can be set without regard to when a
// button is built.
struct PanelOpenerHolder {
  WeeklyContestButton::PanelOpener opener;
};

bool IsOnline() { return Service<ConnectivityService>().CheckNetworkStatus(false); }

}  // namespace

WeeklyContestButtonBalloonController::WeeklyContestButtonBalloonController(Node& node)
    : Component(node), _rankText(View(node).Bind("label")) {}

// While the balloon is still up, just the text changes and the running motion goes on.
void WeeklyContestButtonBalloonController::Initialize(std::string_view text) {
  _rankText->SetText(text);
  Open();
}

void WeeklyContestButtonBalloonController::Open() {
  Node& balloon = GetNode();
  if (balloon.IsActiveSelf()) return;
  // Shrunk before it is switched on, so that it does not flash at full size.
  balloon.SetScale(0);
  balloon.SetActive(true);
  // Opens in 0.25 seconds, stays for 1 and closes in another 0.25.
  _motion = Sequence(*this)
                .Append(balloon.ScaleTo(1, BALLOON_OPEN_SECONDS).With(Ease::OUT_BACK))
                .Wait(BALLOON_READ_SECONDS)
                .Call([this] { Close(); });
}

void WeeklyContestButtonBalloonController::Close() {
  Node& balloon = GetNode();
  if (!balloon.IsActiveSelf()) return;
  balloon.SetScale(1);
  // The captured reference is to the node itself, not to the local name, so it still holds after
  // this method has returned.
  _motion = Sequence(*this).Append(balloon.ScaleTo(0, BALLOON_OPEN_SECONDS).With(Ease::IN_BACK)).Call([&balloon] {
    balloon.SetActive(false);
  });
}

void WeeklyContestButton::SetPanelOpener(PanelOpener opener) {
  LazyService<PanelOpenerHolder>().opener = std::move(opener);
}

WeeklyContestButton::WeeklyContestButton(Node& node)
    : MenuEventButton(node),
      _properties(node),
      _animations(_properties),
      _contestManager(Service<WeeklyContestManager>()) {
  SetWantsUpdates(true);
}

// The level alone is enough when no push tutorial is on offer; otherwise the tutorial must have
// been done as well.
bool WeeklyContestButton::IsEligible() const {
  return Parameters::IsActive() &&
         PlayerPrefsManager::GetInt(PlayerPrefKeys::PLAYER_LEVEL) >= Parameters::GetStartingLevel() &&
         (!Parameters::IsPushTutorialAvailable() ||
          PlayerPrefsManager::GetBool(PlayerPrefKeys::WEEKLY_CONTEST_TUTORIAL));
}

void WeeklyContestButton::Initialize() {
  if (!IsEligible() || Parameters::IsBottomNavigatorButtonEnable()) {
    // Forgetting the claim look lets the next one start its shine again.
    _isClaimLookShown = false;
    return _animations.Hide();
  }
  _properties.root->SetActive(true);
  Subscribe();
  // As a session start, this takes the current rank as the known one, so the button opens without
  // a change of rank to announce.
  UpdateButtonState(true);
}

void WeeklyContestButton::OnLevelEnd() {
  // The status comes first because it settles whether the button is there, or waits to appear,
  // before its look is refreshed.
  SetButtonActiveStatus();
  UpdateButtonState(false);
}

void WeeklyContestButton::SetButtonActiveStatus() {
  if (Parameters::IsBottomNavigatorButtonEnable()) return;
  if (!IsEligible()) {
    _isClaimLookShown = false;
    _animations.Hide();
    Unsubscribe();
    return;
  }
  // A button that is already visible stays, and with a push tutorial it is shown at once.
  // Otherwise it is just marked as new, and AppearButton brings it in with its animation.
  if (GetNode().IsActiveSelf() || Parameters::IsPushTutorialAvailable()) {
    _properties.root->SetActive(true);
  } else {
    _isAppearedNew = true;
  }
}

void WeeklyContestButton::UpdateButtonState(bool isSessionStart) {
  if (Parameters::IsBottomNavigatorButtonEnable()) return;
  const bool isOnline = IsOnline();
  _properties.wifiIcon->SetActive(!isOnline);
  // A reward to claim goes before the notice that the week has ended. Offline neither is offered,
  // and the running look stands with a question mark for the rank.
  if (isOnline && _contestManager.IsPendingReward()) return ShowClaimLook(isOnline);
  if (isOnline && _contestManager.HasUnseenWeekEnd()) return ShowFinishedLook(isOnline);
  ShowActiveLook(isOnline, isSessionStart);
}

void WeeklyContestButton::ShowClaimLook(bool isOnline) {
  _properties.buttonBackground->SetSprite(CLAIM_BACKGROUND);
  _properties.baseTable->SetActive(false);
  _properties.claimTable->SetActive(true);
  _properties.claimTableText->SetText(Localize("extraWordPopupRewardedCollectText"));
  _properties.rankText->SetText(isOnline ? std::to_string(_contestManager.GetPendingRewardRank()) : OFFLINE_RANK);
  _properties.warningIndicator->SetActive(false);
  // The same conditions as in SetParticleAllowed; change both together.
  _properties.sparkParticle->SetActive(_isOnMenu && _isParticleAllowed);
  // This look is applied again at each refresh, so the flag lets the shine be started at the first
  // one and left alone after that.
  if (!std::exchange(_isClaimLookShown, true)) _properties.shine->LoopShineAnimation(SHINE_DELAY, SHINE_SECONDS);
}

void WeeklyContestButton::ShowFinishedLook(bool isOnline) {
  _properties.buttonBackground->SetSprite(DEFAULT_BACKGROUND);
  _properties.baseTable->SetActive(true);
  _properties.claimTable->SetActive(false);
  _properties.baseTableText->SetText(Localize("buttonFinishedText"));
  _properties.rankText->SetText(isOnline ? std::to_string(_contestManager.GetPendingRewardRank()) : OFFLINE_RANK);
  _properties.warningIndicator->SetActive(true);
  _properties.sparkParticle->SetActive(false);
  if (std::exchange(_isClaimLookShown, false)) _properties.shine->KillLoopShineAnimation();
}

void WeeklyContestButton::ShowActiveLook(bool isOnline, bool isSessionStart) {
  _properties.buttonBackground->SetSprite(DEFAULT_BACKGROUND);
  _properties.baseTable->SetActive(true);
  _properties.claimTable->SetActive(false);
  _properties.baseTableText->SetText(ToCounterFormatWithTag(_contestManager.GetRemainingTime()));
  _properties.warningIndicator->SetActive(false);
  _properties.sparkParticle->SetActive(false);
  if (std::exchange(_isClaimLookShown, false)) _properties.shine->KillLoopShineAnimation();

  // Leaves before the known rank is touched, so a rank learned online survives a lost connection.
  if (!isOnline) return _properties.rankText->SetText(OFFLINE_RANK);
  // 0 stands for no known rank. With 12 known and 8 current, the button keeps showing 12 until
  // OpenRankUpBalloon takes over the new one.
  if (_contestManager.GetButtonLastKnownRank() == 0 || isSessionStart)
    _contestManager.SetButtonLastKnownRank(_contestManager.GetCurrentPlayerRank());
  _properties.rankText->SetText(std::to_string(_contestManager.GetButtonLastKnownRank()));
}

void WeeklyContestButton::OnClicked(const MenuEventButtonHost& host) {
  const auto& opener = LazyService<PanelOpenerHolder>().opener;
  // Checked before BeginPopup, so that without an opener the host is not told of a popup that
  // nothing would close.
  if (!opener) return;
  // BeginPopup runs here, while the callback is being made and before the panel opens. What it
  // returns is called last on closing, after the button has been brought up to date.
  opener(WhileAlive([this, onClosed = host.BeginPopup()] {
    SetButtonActiveStatus();
    UpdateButtonState(false);
    onClosed();
  }));
}

void WeeklyContestButton::AppearButton() {
  // The mark from SetButtonActiveStatus survives a refusal here, so a later call can still bring
  // the button in.
  if (Parameters::IsBottomNavigatorButtonEnable() || !_isAppearedNew || !IsEligible() || GetNode().IsActiveSelf())
    return;
  _isAppearedNew = false;
  _properties.root->SetActive(true);
  // The look is set before the animation, so the button comes in with its current text and rank.
  UpdateButtonState(true);
  _animations.Appear();
}

void WeeklyContestButton::SetParticleAllowed(bool allowed) {
  _isParticleAllowed = allowed;
  _properties.sparkParticle->SetActive(_isClaimLookShown && _isOnMenu && allowed);
}

bool WeeklyContestButton::HasGain() const { return GetNode().IsActiveSelf() && _contestManager.IsUserScoreChanged(); }

void WeeklyContestButton::ItemGainAnimation() {
  if (!_contestManager.IsUserScoreChanged()) return;
  const int gain = _contestManager.GetUserScoreDifference();
  // The number of items hints at the gain without following it: a gain of 7 sends 3 items and
  // still reports 7. A change that is not positive sends one.
  const int itemCount = std::clamp(gain, 1, MOST_FLYING_ITEMS);
  // Three items put the call at 3 * 0.2 + 0.4 = 1 second, a single one at 0.6.
  _animations
      .Gain({.amount = gain,
             .itemCount = itemCount,
             .itemScale = ITEM_SCALE,
             .OnItemHitSoundAction = [] { Fire<DailyWordMasterMenuItemHitEvent>(); }})
      .CallAt(static_cast<float>(itemCount) * FLIGHT_STAGGER + RISE_DELAY, [this] {
        // Until now the score counts as changed, so HasGain stays true while the items fly.
        _contestManager.SetUserPreviousScore();
        OpenRankUpBalloon();
      });
}

// Only a better place than the one shown before earns the balloon. A worse one is written without a word.
void WeeklyContestButton::OpenRankUpBalloon() {
  // Read before it is overwritten below, as the comparison needs the old rank. From 12 to 8 the
  // balloon opens with 8; from 12 to 15 just the text changes. Offline, or with no rank known,
  // nothing is touched.
  const int previous = _contestManager.GetButtonLastKnownRank();
  if (!IsOnline() || previous <= 0) return;
  const int rank = _contestManager.GetCurrentPlayerRank();
  _contestManager.SetButtonLastKnownRank(rank);
  _properties.rankText->SetText(std::to_string(rank));
  if (rank > 0 && rank < previous) _properties.weeklyContestButtonBalloonController->Initialize(std::to_string(rank));
}

void WeeklyContestButton::Subscribe() {
  // Both halves check what is already running, so calling this again does not subscribe twice.
  if (!_gameLoopSubscription.IsActive()) {
    _gameLoopSubscription = Service<GameLoop>().Subscribe(*this, [this](float) {
      if (Time::Now() < _updateTime) return;
      _updateTime = Time::Now() + REFRESH_SECONDS;
      UpdateButtonState(false);
    });
  }
  if (!_eventSubscriptions.empty()) return;
  const auto leaveMenu = [this] { _isOnMenu = false; };
  const auto enterMenu = [this] { _isOnMenu = true; };
  // The free function is named in full because the member Subscribe hides it. Leaving and entering
  // the menu just set a flag, which the claim look reads at its next refresh.
  _eventSubscriptions = {
      loramel::Subscribe<WeeklyContestWeekEndedEvent>(*this, [this] { _refreshAtFrameEnd = true; }),
      loramel::Subscribe<LoadGameEvent>(*this, leaveMenu),
      loramel::Subscribe<LoadDailyEvent>(*this, leaveMenu),
      loramel::Subscribe<LoadMenuEvent>(*this, enterMenu),
      loramel::Subscribe<LevelEndTransitionEvent>(*this, enterMenu),
      loramel::Subscribe<DailyLevelEndEvent>(*this, enterMenu),
  };
}

void WeeklyContestButton::Unsubscribe() {
  _gameLoopSubscription.Cancel();
  for (Subscription& subscription : _eventSubscriptions) subscription.Cancel();
  // Subscribe takes an empty list as the sign that it may subscribe again, so cancelling alone
  // would not be enough.
  _eventSubscriptions.clear();
}

// The contest may hear of the new week after the button does, so the look waits for the end of the frame.
void WeeklyContestButton::OnLateUpdate(float) {
  // The flag is cleared as it is read, so several events in one frame lead to a single refresh.
  if (std::exchange(_refreshAtFrameEnd, false)) UpdateButtonState(false);
}

}  // namespace loramel
