/*
 * Draws one task's row from a status fixed at construction and animates it to the present. The
 * constructor shows the old progress, Enter brings the row in, and PlayProgressAnimation fills the
 * bar and, for a newly completed task, swaps the reward for a tick. The panel calls them in that
 * order and supplies the function that sends the coins off.
 */
#include "events/daily_tasks/daily_task_panel_mission_item.h"

#include "core/services/event_bus.h"
#include "events/daily_tasks/daily_task_look.h"
#include "payloads/feedback.h"
#include "widgets/rewards/reward_look.h"

namespace loramel {
namespace {

constexpr Color DEFAULT_TEXT_COLOR = Color::FromRgb(0x344262);
constexpr Color CLAIMED_COLOR = Color::FromRgb(0xCFFFD0);
constexpr Color CLAIMED_TEXT_COLOR = Color::FromRgb(0x004708);

constexpr float ENTER_SCALE = 0.8f;
constexpr float ENTER_FADE_SECONDS = 0.4f;
constexpr float ENTER_SECONDS = 0.5f;
constexpr float BAR_SECONDS = 0.5f;
constexpr float REWARD_SHRINK_SECONDS = 0.5f;
// The reward has shrunk away by 1.0 second, so half a second passes before the tick appears at
// 1.5.
constexpr float TICK_TIME = BAR_SECONDS + 1;
constexpr float TICK_SECONDS = 0.35f;
constexpr float TICK_OVERSHOOT = 2.25f;

}  // namespace

DailyTaskPanelMissionItem::DailyTaskPanelMissionItem(Node& node, DailyTaskStatus status)
    : Component(node), _view(node), _status(std::move(status)) {
  const DailyTask& task = _status.task;
  // A task completed since the last opening still looks open here, with its reward showing, so
  // that the animation can claim it.
  const bool isClaimed = _status.WasCompleted();
  _view.baseTableImage->SetColor(isClaimed ? CLAIMED_COLOR : Color::WHITE);
  _view.missionImage->SetSprite(GetTaskSpriteName(task));
  _view.missionInfoText->SetText(DescribeTask(task));
  _view.missionInfoText->SetColor(isClaimed ? CLAIMED_TEXT_COLOR : DEFAULT_TEXT_COLOR);
  _view.progressBar->SetProgress(_status.shownProgress, task.target);
  ShowReward(*_view.reward, {ItemType::COIN, task.coinReward});
  _view.reward->SetActive(!isClaimed);
  _view.tick->SetActive(isClaimed);
}

Tween DailyTaskPanelMissionItem::Enter() {
  // Set at the call and not within the tween, so a row stays invisible while it waits for its
  // turn.
  _view.canvasGroup->SetAlpha(0);
  GetNode().SetScale(ENTER_SCALE);
  return Sequence(*this)
      .Append(_view.canvasGroup->Fade(1, ENTER_FADE_SECONDS))
      .Join(GetNode().ScaleTo(1, ENTER_SECONDS).With(Ease::OUT_BACK));
}

Sequence DailyTaskPanelMissionItem::PlayProgressAnimation(std::function<void(Vec2)> flyCoins) {
  Sequence sequence = Sequence(*this).Append(
      _view.progressBar->AnimateToProgressFraction(_status.progress, _status.task.target, BAR_SECONDS));
  // An unfinished task gets the bar's movement alone.
  if (!_status.IsNewlyCompleted()) return sequence;

  const auto onBarFull = [this, flyCoins = std::move(flyCoins)] {
    Fire<DailyTaskCompletedSoundEvent>();
    Fire<MenuItemHitEvent>();
    // Asks for the position when the bar is full, just as the reward starts to shrink.
    flyCoins(_view.reward->WorldCenter());
  };
  // The colours change from 0.25 to 0.5 seconds, while the second half of the bar's time runs.
  return sequence.Insert(BAR_SECONDS / 2, _view.baseTableImage->ColorTo(CLAIMED_COLOR, BAR_SECONDS / 2))
      .Join(_view.missionInfoText->ColorTo(CLAIMED_TEXT_COLOR, BAR_SECONDS / 2))
      .CallAt(BAR_SECONDS, onBarFull)
      .Insert(BAR_SECONDS, _view.reward->ScaleTo(0, REWARD_SHRINK_SECONDS).With(Ease::IN_BACK))
      .Insert(TICK_TIME, TickAppear(*_view.tick))
      .Call([this] {
        _view.tickHitParticle->Play();
        Fire<MenuItemHitEvent>();
      });
}

Tween TickAppear(Node& tick) {
  // Scaled to nothing before it is activated, or the tick would show at its old size first.
  tick.SetScale(0);
  tick.SetActive(true);
  return tick.ScaleTo(1, TICK_SECONDS).With(Ease::OUT_BACK, TICK_OVERSHOOT);
}

}  // namespace loramel
