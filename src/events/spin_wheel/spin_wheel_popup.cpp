/*
 * Carries a spin from the click to the presented prize. A click leads to BeginSpin, at once for a
 * free spin or through the video's reward callback, and then to RotateAction; the wheel's finished
 * event starts the slice's claim animation, whose end calls BecomeIdle. The handlers consult
 * _activity, since video, reset and timer events can arrive in the middle of this. A reset that
 * comes during a spin or a video is noted in _pendingReset and carried out by BecomeIdle.
 */
#include "events/spin_wheel/spin_wheel_popup.h"

#include "core/localization/devad_localization.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/services/event_bus.h"
#include "events/spin_wheel/spin_wheel_manager.h"
#include "payloads/economy.h"
#include "payloads/events.h"
#include "payloads/feedback.h"
#include "platform/ads/mediation_manager.h"
#include "platform/connectivity_service.h"
#include "widgets/messages/toast_message_service.h"

namespace loramel {
namespace {

// A video's reward can arrive this long after the news that it was closed.
constexpr float REWARD_ORDER_GRACE = 0.5f;
constexpr float PAUSE_AFTER_VIDEO = 0.25f;

constexpr float DIMMING_ALPHA = 230.0f / 255;
constexpr float POP_IN_SCALE = 0.8f;
constexpr float FLOWER_START_Y = -445;
constexpr float FLOWER_Y = -425;
constexpr float HEADER_SECONDS = 0.3f;

// The moments of the opening, in seconds from its start.
constexpr float WHEEL_APPEARS = 0.15f;
constexpr float RIBBON_APPEARS = 0.3f;
constexpr float FLOWER_APPEARS = 0.35f;
constexpr float BUTTONS_APPEAR = 0.45f;
// The buttons start at 0.45 and take 0.25 to grow, so they are in place by now.
constexpr float OPENED = 0.7f;
constexpr float FIREFLIES_APPEAR = 0.75f;

// The node is made clear and small right away, not when its tweens start, so it cannot be seen
// before its moment.
void InsertPopIn(const Sequence& sequence, float at, Node& node) {
  auto& group = node.GetOrAdd<CanvasGroup>();
  group.SetAlpha(0);
  node.SetScale(POP_IN_SCALE);
  sequence.Insert(at, group.Fade(1, 0.2f)).Join(node.ScaleTo(1, 0.25f).With(Ease::OUT_BACK));
}

}  // namespace

void SpinWheelPopup::Initialize() {
  // GetParameters calls value() on an optional, which throws when it is empty, so the parameters
  // must have been parsed by now.
  const SpinWheelParameters& parameters = Service<SpinWheelManager>().GetParameters();
  _view.spinWheel->Initialize(parameters.prizes);
  _view.spinButtonFace->SetIndicatorCount(parameters.DailySpinCount());
  _view.spinButton->AddListener(*this, &SpinWheelPopup::SpinButtonClicked);

  Subscribe<SpinWheelRotateFinishedEvent>(*this, &SpinWheelPopup::OnRotateFinished);
  Subscribe<SpinWheelTimeChangeEvent>(*this, &SpinWheelPopup::OnSpinWheelTimeChange);
  Subscribe<SpinWheelResetEvent>(*this, &SpinWheelPopup::OnSpinWheelReset);
  Subscribe<RewardedVideoFailEvent>(*this, &SpinWheelPopup::OnRewardedVideoFailed);
  Subscribe<RewardedVideoClosedEarlyEvent>(*this, &SpinWheelPopup::OnRewardedVideoClosed);
}

void SpinWheelPopup::Open() {
  // Keeps CheckSpinWheelPopupAppear false until the next refill clears the flag.
  PlayerPrefsManager::SetBool(PlayerPrefKeys::SPINWHEEL_PUSH_POPUP, true);
  _activity = Activity::IDLE;
  _pendingReset = false;
  _view.spinButtonFace->Refresh(false);
}

void SpinWheelPopup::AnimateOpening(Action onComplete) {
  _view.fadePanelImage->SetAlpha(0);
  _view.sliceShadow->SetAlpha(0);
  _view.ribbon->SetScale(0);
  _view.flower->SetScale(0);
  _view.flower->SetY(FLOWER_START_Y);
  _view.fireflies->SetActive(false);

  // onComplete runs at 0.7 s, before the sequence has ended: the fireflies come at 0.75 s, and the
  // slice shadow goes on fading in until 1.35 s.
  const Sequence opening = Sequence(Phase())
                               .Insert(0, _view.fadePanelImage->Fade(DIMMING_ALPHA, 0.2f))
                               .Insert(RIBBON_APPEARS, _view.ribbon->ScaleTo(1, HEADER_SECONDS).With(Ease::OUT_QUINT))
                               .Join(_view.flower->MoveY(FLOWER_Y, HEADER_SECONDS))
                               .Insert(FLOWER_APPEARS, _view.flower->ScaleTo(1, HEADER_SECONDS).With(Ease::OUT_QUINT))
                               .Join(_view.sliceShadow->Fade(1, 1))
                               .CallAt(FLOWER_APPEARS, [this] { _view.flowerParticle->Play(); })
                               .CallAt(OPENED, std::move(onComplete))
                               .CallAt(FIREFLIES_APPEAR, [this] { _view.fireflies->SetActive(true); });
  InsertPopIn(opening, WHEEL_APPEARS, _view.spinWheel->GetNode());
  InsertPopIn(opening, BUTTONS_APPEAR, _view.spinButton->GetNode());
  InsertPopIn(opening, BUTTONS_APPEAR, _view.closeButton->GetNode());
}

void SpinWheelPopup::OnClosingAnimationComplete() {
  Popup::OnClosingAnimationComplete();
  Invoke(_properties.closeAction);
}

void SpinWheelPopup::SpinButtonClicked() {
  if (_activity != Activity::IDLE) return;
  const auto& manager = Service<SpinWheelManager>();
  // Free spins are tried before the network is checked, so they work offline. With one free spin
  // and two others, the first click spins at once and the next two ask for a video.
  if (manager.GetRemainingCount() == 0) {
    _view.spinButtonFace->PlayWarning();
    ShowToast(Localize("spinWheelComeTomorrowText"));
  } else if (manager.IsFreeSpinAvailable()) {
    BeginSpin(true);
    RotateAction(true);
  } else if (!Service<ConnectivityService>().CheckNetworkStatus()) {
    ShowToast(Localize("noConnectionText"));
  } else {
    // Set before the call, so that a failure reported from within it would still find
    // WATCHING_VIDEO and lead back to idle.
    _activity = Activity::WATCHING_VIDEO;
    // A timer left over from the last video could otherwise end the wait for this one.
    _rewardGrace.Kill();
    Service<MediationManager>().ShowRewardedVideo(Phase().WhileAlive([this] { OnVideoRewarded(); }),
                                                  RewardVideoSourceType::SPINWHEEL);
  }
}

void SpinWheelPopup::OnVideoRewarded() {
  // Only a spin under way turns a reward down. One that comes after the grace has run out, with
  // the popup idle again, still gets its spin.
  if (_activity == Activity::SPINNING) return;
  BeginSpin(false);
  Delay(Phase(), PAUSE_AFTER_VIDEO, [this] { RotateAction(false); });
}

void SpinWheelPopup::OnRewardedVideoFailed() {
  if (_activity == Activity::WATCHING_VIDEO) BecomeIdle();
}

void SpinWheelPopup::OnRewardedVideoClosed() {
  // Closing alone does not end the wait. If the reward arrives within 0.5 s, BeginSpin has moved
  // the activity on to SPINNING, and the delayed call then leaves the spin alone.
  _rewardGrace = Delay(Phase(), REWARD_ORDER_GRACE, [this] { OnRewardedVideoFailed(); });
}

// The spin is spent and its prize paid in one step, before the wheel moves: a quit or a crash while it turns, or in
// the pause after a video, loses neither. The balance shows the prize when the wheel stops.
void SpinWheelPopup::BeginSpin(bool isFreeSpin) {
  _activity = Activity::SPINNING;
  SetInteractable(false);
  // A video that was begun yesterday costs none of today's spins.
  if (!_pendingReset) Service<SpinWheelManager>().UseSpin(isFreeSpin);
  // Kept in a member because a video's spin turns only after a pause, and the wheel must be sent
  // to the same slice that is paid here.
  _winner = _view.spinWheel->DrawWinner();
  const Rewards& prize = _view.spinWheel->SliceAt(_winner).GetRewardTuples();
  Fire(CurrencyIncreaseEvent{{prize, CurrencyIncreaseReason::SPINWHEEL}});
}

void SpinWheelPopup::RotateAction(bool isFreeSpin) {
  Fire<SpinWheelWindSoundEvent>();
  _view.lights->PlaySpinAnimation();
  _view.spinButtonFace->Refresh(true);
  _view.spinWheel->Rotate(_winner, isFreeSpin);
}

void SpinWheelPopup::OnRotateFinished(const SpinWheelRotateFinishedEvent& event) {
  Invoke(_properties.buttonAction);
  _view.lights->PlayRewardClaimAnimation();
  Fire<UpdateCoinUIInstantEvent>();
  // The activity stays SPINNING until this callback, so clicks are still dropped during the claim.
  // For a gift box that includes the time its panel is open.
  event.slice->SliceClaimAnimation(Phase().WhileAlive([this] { BecomeIdle(); }));
  _view.spinButtonFace->Refresh(false);
}

void SpinWheelPopup::BecomeIdle() {
  _activity = Activity::IDLE;
  // The flag is cleared as it is read, so one reset closes the popup once.
  if (std::exchange(_pendingReset, false)) return ClosePopup();
  SetInteractable(true);
}

// The countdown runs on during the day's last spin.
void SpinWheelPopup::OnSpinWheelTimeChange() {
  // BeginSpin has already taken the spin off, so the count is 0 while the last one turns. During
  // earlier spins the tick is skipped, which leaves the button as RotateAction set it.
  if (_activity == Activity::IDLE || Service<SpinWheelManager>().GetRemainingCount() == 0) {
    _view.spinButtonFace->Refresh(false);
  }
}

void SpinWheelPopup::OnSpinWheelReset() {
  if (_activity != Activity::IDLE) {
    _pendingReset = true;
  } else if (GetNode().IsActiveSelf()) {
    ClosePopup();
  }
}

}  // namespace loramel
