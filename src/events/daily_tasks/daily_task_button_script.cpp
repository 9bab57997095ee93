/*
 * Drives the daily tasks' menu button: which plate it shows, its countdown, its gain animation and
 * the idle jumps of its coins. Initialize sets the whole look from the task manager's state and
 * runs again on a reset and after the panel closes. The idle jumps form a loop of their own, in
 * which a random wait leads to a jump and its end starts the next wait.
 */
#include "events/daily_tasks/daily_task_button_script.h"

#include "core/popups/popup_manager.h"
#include "core/services/event_bus.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "events/daily_tasks/daily_task_manager.h"
#include "events/daily_tasks/daily_task_panel.h"
#include "events/shared/event_day.h"
#include "payloads/events.h"
#include "payloads/feedback.h"

namespace loramel {
namespace {

struct CoinJump {
  std::string_view node;
  float height;
};

constexpr CoinJump COIN_JUMPS[] = {{"topCoin", 68}, {"middleCoin", 48}, {"bottomCoin", 35}, {"verticalCoin", 40}};
constexpr float MIN_INTERVAL = 5;
constexpr float MAX_INTERVAL = 10;
// How often coins left alone look whether the player is back.
constexpr float REST_CHECK_SECONDS = 1;
// The sum of the four step times below, 0.25 + 0.18 + 0.13 + 0.1, so a jump of this duration runs
// at pace 1. A change to one of them has to be matched here.
constexpr float BASE_DURATION = 0.66f;
// Each coin starts this much later and is done as much sooner, so that all settle together.
constexpr float COIN_STAGGER = 0.08f;
constexpr float BOUNCE_RATIO = 0.35f;
constexpr float RISE_TIME = 0.25f;
constexpr float HIT_TIME = 0.18f;
constexpr float BOUNCE_UP_TIME = 0.13f;
constexpr float SETTLE_TIME = 0.1f;

DailyTaskManager& Tasks() { return Service<DailyTaskManager>(); }

bool IsOpen() { return Tasks().IsDailyTaskAvailable() && !Tasks().IsDailyTaskFinished(); }

Sequence Jump(Node& coin, float height, float duration) {
  // The resting height is taken when the sequence is built, so the coin must be at rest then;
  // otherwise it would settle at the wrong height.
  const float base = coin.Position().y;
  // Scales all four steps alike: a duration of 0.42 gives a pace of about 0.64, and the rise takes
  // about 0.16 seconds.
  const float pace = duration / BASE_DURATION;
  return Sequence(coin)
      .Append(coin.MoveY(base + height, RISE_TIME * pace))
      .Append(coin.MoveY(base, HIT_TIME * pace).With(Ease::IN_QUAD))
      .Append(coin.MoveY(base + height * BOUNCE_RATIO, BOUNCE_UP_TIME * pace))
      .Append(coin.MoveY(base, SETTLE_TIME * pace).With(Ease::IN_QUAD));
}

}  // namespace

DailyTaskButtonScript::DailyTaskButtonScript(Node& node) : MenuEventButton(node), _holder(node), _animations(_holder) {
  Subscribe<DailyTaskTimeChangeEvent>(*this, &DailyTaskButtonScript::OnDailyTaskTimeChange);
  Subscribe<DailyTaskResetEvent>(*this, &DailyTaskButtonScript::Initialize);
}

void DailyTaskButtonScript::Initialize() {
  if (!IsOpen()) return _animations.Hide();
  Tasks().UpdateAllLastSeenProgressOnMenuOfTask();
  Tasks().OnButtonSetActive();
  if (Tasks().AnyClaimAvailable()) {
    _animations.ShowClaimPlate();
  } else {
    _animations.ShowBasePlate(Tasks().AllQuestsCompleted());
  }
  OnDailyTaskTimeChange();
}

// A button that has just opened pops in with its countdown. A claim that already waits shows from the next check of
// the button on.
void DailyTaskButtonScript::AppearButton() {
  // OnLevelEnd sets the flag, but the state may have changed since, so the condition is tested
  // again.
  if (!_isAppearedNew || !ShouldAppear()) return;
  Tasks().UpdateAllLastSeenProgressOnMenuOfTask();
  _animations.ShowBasePlate(false);
  Tasks().OnButtonSetActive();
  _holder.ShowCountdown(GetTimeUntilTomorrow());
  _animations.Appear();
}

bool DailyTaskButtonScript::HasGain() const { return Tasks().GetButtonProgressDifference() > 0; }

void DailyTaskButtonScript::ItemGainAnimation() {
  // Taken before the last-seen progress is updated, so the animation still has the amount to show.
  const int gain = Tasks().GetButtonProgressDifference();
  if (gain <= 0) return;
  Tasks().UpdateAllLastSeenProgressOnMenuOfTask();
  _animations.Gain({.amount = gain, .OnItemHitSoundAction = [] { Fire<DailyTaskMenuItemHitEvent>(); }})
      .OnComplete([this] {
        // Decided when the animation ends, and skipped if the claim table is already showing.
        if (Tasks().AnyClaimAvailable() && !_holder.claimTable->IsActiveSelf()) _animations.SwapToClaimPlate();
      });
}

void DailyTaskButtonScript::OpenPanel(Action onClose) {
  // The panel can outlive this button, so the callback is bound to the button's life. The button
  // is refreshed before the caller's onClose runs.
  OpenPopup<DailyTaskPanel>({}, WhileAlive([this, onClose = std::move(onClose)] {
                              Initialize();
                              onClose();
                            }));
}

bool DailyTaskButtonScript::ShouldAppear() const { return IsOpen() && !GetNode().IsActiveSelf(); }

void DailyTaskButtonScript::OnDailyTaskTimeChange() {
  if (Tasks().IsDailyTaskFinished()) return _animations.Hide();
  _holder.ShowCountdown(GetTimeUntilTomorrow());
}

void DailyTaskButtonScript::PlayCoinIdleAnimation() {
  if (!IsRunning()) return;
  _coinIdle = Delay(*this, Random::Range(MIN_INTERVAL, MAX_INTERVAL), [this] { JumpCoins(); });
}

void DailyTaskButtonScript::JumpCoins() {
  // Checked again because the button may have stopped running during the wait; returning here ends
  // the loop, and OnEnable starts a new one.
  if (!IsRunning()) return;
  // While the game rests, the coins wait for the player to come back, so that the screen stops drawing.
  if (Time::IsResting()) {
    _coinIdle = Delay(*this, REST_CHECK_SECONDS, [this] { JumpCoins(); });
    return;
  }
  const Sequence jumps(*this);
  float stagger = 0;
  for (const CoinJump& coin : COIN_JUMPS) {
    // The coins start at 0, 0.08, 0.16 and 0.24 seconds and last 0.66, 0.58, 0.50 and 0.42, so
    // each one ends at 0.66.
    jumps.Insert(stagger, Jump(_holder.NodeAt(coin.node), coin.height, BASE_DURATION - stagger));
    stagger += COIN_STAGGER;
  }
  // The next wait begins only after all coins have settled, so jumps of this loop never overlap
  // and Jump reads true resting heights.
  _coinIdle = jumps.OnComplete([this] { PlayCoinIdleAnimation(); });
}

}  // namespace loramel
