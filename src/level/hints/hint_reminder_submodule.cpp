/*
 * Repeats an animation on the hint button for as long as the player makes no progress: a wait of
 * 20 seconds leads to the animation, and its end starts the next wait. OnLevelCreated only
 * prepares the flags, and OnLevelEntryComplete begins the first wait. Found words and used hints
 * start the wait afresh.
 */
#include "level/hints/hint_reminder_submodule.h"

#include "core/services/service_locator.h"
#include "economy/schedule/level_event_service.h"

namespace loramel {
namespace {

constexpr float TIMER_DURATION = 20;

constexpr float BEAT = 0.15f;
constexpr float GLOW_SECONDS = 0.4f;
constexpr int GLOW_REPEATS = 2;
constexpr float SWELL_SCALE = 1.25f;
constexpr float SWELL_SECONDS = 0.65f;
constexpr float SETTLE_SECONDS = 0.6f;
constexpr float OVERSHOOT = 2;
constexpr float WIGGLE_AT = 0.85f;
constexpr float WIGGLE_DEGREES = 5;
constexpr float WIGGLE_SECONDS = 0.5f;

}  // namespace

HintReminderSubmodule::HintReminderSubmodule(HintReminderSubmoduleProperties properties)
    : _view(*properties.hintButton), _getDiscountActive(std::move(properties.GetDiscountActive)) {}

void HintReminderSubmodule::OnLevelCreated(int levelNumber) {
  isActive = levelNumber >= Service<LevelEventService>().GetEventsFirstAppearLevel(LevelEvent::TUTORIAL_HINT);
  // Until the entry is complete, this makes RestartTimer return without starting a wait.
  _isTutorialsDone = false;
}

void HintReminderSubmodule::OnLevelEntryComplete() {
  _isTutorialsDone = true;
  RestartTimer();
}

void HintReminderSubmodule::OnReset() {
  // An animation that is cut off midway leaves the icon swollen or the tag tilted, so both are put
  // back by hand.
  _view.icon->SetScale(1);
  _view.discountTag->SetRotation(0);
  _view.shine->KillShineAnimation();
  _view.glow->KillGlowAnimation();
}

void HintReminderSubmodule::RestartTimer() {
  if (!isActive || !_isTutorialsDone) return;
  // Ending the earlier wait first keeps a single one running, whoever asks for the restart.
  _timer.Kill();
  _timer =
      Delay(UntilReset(), TIMER_DURATION, [this] { HintReminderAnimation().OnComplete([this] { RestartTimer(); }); });
}

Tween HintReminderSubmodule::HintReminderAnimation() {
  Sequence sequence = Sequence(UntilReset())
                          .Wait(BEAT)
                          .Append(_view.icon->ScaleTo(SWELL_SCALE, SWELL_SECONDS).With(Ease::OUT_BACK, OVERSHOOT))
                          .Join(_view.shine->ShineAnim(BEAT))
                          .Wait(BEAT)
                          .Append(_view.icon->ScaleTo(1, SETTLE_SECONDS).With(Ease::IN_OUT_BACK, OVERSHOOT))
                          .Insert(0, _view.glow->GlowAnim(BEAT, GLOW_SECONDS, GLOW_REPEATS));
  // Asked anew for each run, because the discount can end between two reminders. The swell is over
  // at 0.15 + 0.65 = 0.8 seconds, so the wiggle at 0.85 follows just after it.
  if (_getDiscountActive())
    sequence.Insert(WIGGLE_AT, _view.discountTag->PunchRotation(WIGGLE_DEGREES, WIGGLE_SECONDS, 5, 1));
  return sequence;
}

}  // namespace loramel
