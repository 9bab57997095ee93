#include "events/spin_wheel/spin_wheel_spin_button.h"

#include "core/clock/countdown_text.h"
#include "core/services/service_locator.h"
#include "engine/templates/template_library.h"
#include "events/shared/event_day.h"
#include "events/spin_wheel/spin_wheel_manager.h"
#include "platform/connectivity_service.h"
#include "widgets/buttons/plate_color.h"

namespace loramel {
namespace {

constexpr float TIMER_DIGIT_WIDTH = 45;
constexpr float BLINK_SECONDS = 0.1f;
constexpr int BLINK_COUNT = 2;

}  // namespace

void SpinWheelSpinButton::SetIndicatorCount(int count) {
  _indicators.clear();
  _view.indicatorParent->DestroyChildren();
  for (int i = 0; i < count; ++i) _indicators.emplace_back(Instantiate("SpinWheel/Indicator", *_view.indicatorParent));
}

void SpinWheelSpinButton::Refresh(bool isSpinning) {
  const auto& manager = Service<SpinWheelManager>();
  const int remaining = manager.GetRemainingCount();
  const bool isFree = manager.IsFreeSpinAvailable();
  const bool isReady = !isSpinning && remaining > 0 && (isFree || Service<ConnectivityService>().CheckNetworkStatus());

  DevadButton& button = *_view.button;
  SetPlateColor(button, isReady ? PlateColor::GREEN : PlateColor::GREY);
  button.iconImage->SetGreyScale(!isReady);
  button.iconImage->GetNode().SetActive(remaining > 0 && !isFree);
  button.text->GetNode().SetActive(remaining > 0);
  button.text->SetKey(isFree ? "freeKey" : "spinKey");
  _view.timerText->GetNode().SetActive(remaining == 0);
  if (remaining == 0) _view.timerText->SetText(ToTripleCounterFormat(GetTimeUntilTomorrow(), TIMER_DIGIT_WIDTH));

  for (int i = 0; i < std::ssize(_indicators); ++i) {
    _indicators[i].active->GetNode().SetActive(remaining >= std::ssize(_indicators) - i);
    _indicators[i].active->SetGreyScale(!isReady);
  }
}

void SpinWheelSpinButton::PlayWarning() {
  for (const auto& indicator : _indicators) {
    indicator.warning->KillTweens();
    indicator.warning->SetAlpha(0);
    indicator.warning->Fade(1, BLINK_SECONDS).Loops(2 * BLINK_COUNT, Loop::YOYO);
  }
}

}  // namespace loramel
