/*
 * Shows on the menu whether the wheel can be spun: a counter and a label while spins remain,
 * otherwise a tick and a countdown to midnight. Initialize rebuilds this from SpinWheelManager; it
 * runs again after a reset event, through the actions given to the popup, and on a click that
 * finds the wheel closed. The time event rewrites only the countdown. The small wheel's idle
 * turning is independent of all this and starts whenever the component is enabled.
 */
#include "events/spin_wheel/spin_wheel_button_script.h"

#include "core/clock/countdown_text.h"
#include "core/localization/devad_localization.h"
#include "core/popups/popup_manager.h"
#include "core/services/event_bus.h"
#include "engine/base/random.h"
#include "events/shared/event_day.h"
#include "events/spin_wheel/spin_wheel_manager.h"
#include "events/spin_wheel/spin_wheel_popup.h"
#include "payloads/events.h"
#include "widgets/messages/toast_message_service.h"

namespace loramel {
namespace {

constexpr float SHINE_DELAY = 2;
constexpr float SHINE_SECONDS = 0.55f;
constexpr float TIMER_DIGIT_WIDTH = 22.5f;
constexpr float TOAST_Y = 500;

constexpr float SHORTEST_REST_SECONDS = 3;
constexpr float LONGEST_REST_SECONDS = 10;
constexpr float IDLE_ROTATION = -1080;
constexpr float IDLE_SECONDS = 3;

bool HasSpins() { return Service<SpinWheelManager>().GetRemainingCount() > 0; }

}  // namespace

SpinWheelButtonScript::SpinWheelButtonScript(Node& node) : MenuEventButton(node), _view(node) {
  Subscribe<SpinWheelTimeChangeEvent>(*this, &SpinWheelButtonScript::OnSpinWheelTimeChange);
  Subscribe<SpinWheelResetEvent>(*this, &SpinWheelButtonScript::Initialize);
}

void SpinWheelButtonScript::Initialize() {
  const auto& manager = Service<SpinWheelManager>();
  GetNode().SetActive(manager.IsSpinWheelAvailable());
  // Comes before the early return, so that neither a closed wheel nor one without spins keeps an
  // earlier shine.
  _view.shine->KillLoopShineAnimation();
  if (!manager.IsSpinWheelAvailable()) return;

  const bool hasSpins = HasSpins();
  _view.spinCounterHolder->SetActive(hasSpins);
  _view.spinCounterText->SetNumber(manager.GetRemainingCount());
  _view.tickObject->SetActive(!hasSpins);
  _view.bottomButtonBGImage->SetSprite(hasSpins ? "ui/pill_green" : "ui/pill_gold");
  _view.bottomButtonText->GetNode().SetActive(hasSpins);
  _view.bottomButtonText->SetKey(manager.IsFreeSpinAvailable() ? "freeKey" : "spinKey");
  _view.bottomButtonTimerText->GetNode().SetActive(!hasSpins);
  if (hasSpins) _view.shine->LoopShineAnimation(SHINE_DELAY, SHINE_SECONDS);
  RefreshSpark();
  // Fills in the countdown at once instead of leaving old text until the next time event.
  OnSpinWheelTimeChange();
}

void SpinWheelButtonScript::OnClicked(const MenuEventButtonHost& host) {
  // A fetch may have closed the wheel since the button was last refreshed.
  if (!Service<SpinWheelManager>().IsSpinWheelAvailable()) return Initialize();
  // BeginPopup locks the menu, so it is called only when the popup is about to open; the toast
  // needs no lock.
  if (HasSpins()) return OpenSpinWheelPopup(host.BeginPopup());
  Service<ToastMessageService>().ToastMessage(nullptr, Localize("spinWheelComeTomorrowText"), TOAST_Y);
}

void SpinWheelButtonScript::SetParticleAllowed(bool allowed) {
  _isParticleAllowed = allowed;
  RefreshSpark();
}

void SpinWheelButtonScript::OpenSpinWheelPopup(Action onClose) {
  // Serves both actions, since the number of spins may have changed while the popup was open.
  const Action refresh = WhileAlive([this] { Initialize(); });
  OpenPopup<SpinWheelPopup>({.buttonAction = refresh, .closeAction = refresh}, std::move(onClose));
}

void SpinWheelButtonScript::OnEnable() {
  // An earlier idle turn may have been stopped half way.
  _view.sliceHolder->SetRotation(0);
  // The rest is drawn once for each enabling, not for each loop. The turn of -1080 degrees is
  // three whole rounds, so the wheel ends looking as it began.
  _idleAnimation = Sequence(*this)
                       .Wait(Random::Range(SHORTEST_REST_SECONDS, LONGEST_REST_SECONDS))
                       .Append(_view.sliceHolder->RotateTo(IDLE_ROTATION, IDLE_SECONDS))
                       .Loops(FOREVER);
}

void SpinWheelButtonScript::OnSpinWheelTimeChange() {
  if (HasSpins()) return;
  _view.bottomButtonTimerText->SetText(ToTripleCounterFormat(GetTimeUntilTomorrow(), TIMER_DIGIT_WIDTH));
}

void SpinWheelButtonScript::RefreshSpark() { _view.sparkParticle->SetActive(_isParticleAllowed && HasSpins()); }

}  // namespace loramel
