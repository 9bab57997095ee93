/*
 * Shows the day's tasks as the player last saw them and then plays what has changed. Open collects
 * the report, which has already paid everything, and builds the rows, the phase bar and the coin
 * counter from the older values in it. Once the rows have entered, PlayRows brings them up to date
 * in turn, sending off the coins of completed tasks. If the phase reward was paid, the gift box
 * takes over and its callback ends the show.
 */
#include "events/daily_tasks/daily_task_panel.h"

#include "core/clock/countdown_text.h"
#include "core/popups/popup_manager.h"
#include "core/services/event_bus.h"
#include "core/utils/text_formatting.h"
#include "economy/inventory/inventory_service.h"
#include "engine/templates/template_library.h"
#include "events/shared/event_day.h"
#include "payloads/economy.h"
#include "payloads/events.h"
#include "payloads/feedback.h"
#include "popups/rewards/box_claim_panel.h"
#include "widgets/coins/coin_claim_animation_service.h"

namespace loramel {
namespace {

constexpr float FIRST_ROW_DELAY = 0.1f;
constexpr float ROW_STAGGER = 0.05f;
constexpr float PHASE_STEP_SECONDS = 0.4f;
constexpr float COIN_FLIGHT_SECONDS = 1;
// Small, since the coins pop up next to the edge of the screen.
constexpr float COIN_SPAWN_RADIUS = 0.9f;
constexpr float COUNTER_FADE_SECONDS = 0.3f;
constexpr float COUNTER_LINGER_SECONDS = 0.75f;

int Balance() { return Service<InventoryService>().GetCurrencyCount(ItemType::COIN); }

}  // namespace

void DailyTaskPanel::Initialize() {
  Subscribe<DailyTaskTimeChangeEvent>(*this, &DailyTaskPanel::ShowTimeLeft);
  // The report and the rows belong to the day that has just ended, so a reset closes the panel.
  Subscribe<DailyTaskResetEvent>(*this, [this] { ClosePopup(); });
}

void DailyTaskPanel::Open() {
  // Comes before everything else: the rows need the report, and the balance read below has to
  // include the payment.
  _report = Service<DailyTaskManager>().Collect();
  _missionItems.clear();
  _view.missionItemParent->DestroyChildren();
  for (const DailyTaskStatus& status : _report.tasks) {
    _missionItems.emplace_back(
        Instantiate<DailyTaskPanelMissionItem>(DailyTaskPanelMissionItem::TEMPLATE, *_view.missionItemParent, status));
  }
  ShowPhase();
  ShowTimeLeft();
  // If Collect paid 30 and the balance is now 500, the counter starts at 470.
  ShowCoins(Balance() - _report.coinsPaid);
}

void DailyTaskPanel::AnimateOpening(Action onComplete) {
  const Sequence opening(Phase());
  float start = FIRST_ROW_DELAY;
  for (const auto& item : _missionItems) {
    // The rows start at 0.1, 0.15, 0.2 seconds and so on, so their entrances overlap.
    opening.Insert(start, item->Enter());
    start += ROW_STAGGER;
  }
  opening.OnComplete(std::move(onComplete));
}

void DailyTaskPanel::OnOpeningAnimationComplete() { StartRoutine(Phase(), PlayRows()); }

// Midnight may come before the coins have flown.
void DailyTaskPanel::Close() {
  // Brings the coin display up to date at once, as the payment was made on opening, however far
  // the animation got.
  if (_report.coinsPaid > 0) Fire<UpdateCoinUIInstantEvent>();
}

void DailyTaskPanel::ShowPhase() {
  // The bar, the gift and the tick follow the old count, but the text below follows the new one.
  // With 2 of 3 shown and 3 completed, the gift still waits while the text already says to come
  // back tomorrow.
  const bool wasComplete = _report.shownPhaseProgress >= _report.TaskCount();
  _view.phaseBar->SetProgress(_report.shownPhaseProgress, _report.TaskCount());
  _view.giftBox->Initialize({_report.phaseReward, CurrencyIncreaseReason::DAILY_TASK});
  _view.giftBox->GetNode().SetActive(!wasComplete);
  _view.tick->SetActive(wasComplete);
  _view.infoText->SetKey(_report.phaseProgress < _report.TaskCount() ? "dailyQuestHeaderInfoText"
                                                                     : "dailyQuestComeBackTomorrowText");
}

void DailyTaskPanel::ShowTimeLeft() { _view.timerText->SetText(ToCounterFormatWithTag(GetTimeUntilTomorrow())); }

void DailyTaskPanel::ShowCoins(int coins) {
  // Remembered as a number, since ClaimCoinAnimations adds to it.
  _shownCoins = coins;
  _view.coinCounterText->SetText(FormatWithCommas(coins));
}

Routine DailyTaskPanel::PlayRows() {
  // Stays off until the last line here or, if the gift opens, until OnGiftBoxClaimed.
  SetInteractable(false);
  if (std::ranges::any_of(_report.tasks, &DailyTaskStatus::IsNewlyCompleted)) {
    _view.coinCounter->Fade(1, COUNTER_FADE_SECONDS);
  }
  int phaseProgress = _report.shownPhaseProgress;
  for (const auto& item : _missionItems) {
    const DailyTaskStatus& status = item->Status();
    if (!status.HasProgressed()) continue;
    const auto flyCoins = [this, coins = status.task.coinReward](Vec2 from) { ClaimCoinAnimations(from, coins); };
    // Waits for the row to finish, so the rows take turns. The coins set off within this
    // animation, when the row's bar is full.
    co_await item->PlayProgressAnimation(flyCoins).OwnedBy(Phase());
    // Progress short of the target moves the row's own bar but not the phase bar.
    if (!status.IsNewlyCompleted()) continue;
    ++phaseProgress;
    co_await _view.phaseBar->AnimateToProgressFraction(phaseProgress, _report.TaskCount(), PHASE_STEP_SECONDS);
  }

  // Ends the routine with the coin counter still up, because OnGiftBoxClaimed updates it before
  // fading it out.
  if (_report.isPhaseRewardPaid) co_return OpenGiftBoxClaimPanel();
  _view.coinCounter->Fade(0, COUNTER_FADE_SECONDS).After(COUNTER_LINGER_SECONDS);
  SetInteractable(true);
}

void DailyTaskPanel::ClaimCoinAnimations(Vec2 from, int coins) {
  // Raised before the flight, as the animation needs the amount to end on: from 470, a task of 10
  // ends on 480 and the next of 20 on 500.
  _shownCoins += coins;
  Service<CoinClaimAnimationService>().PlaySequentialClaimAnimation(
      {.rewardAmount = coins,
       .temporaryFinalCoinAmount = _shownCoins,
       .animatedText = _view.coinCounterText,
       .targetAnimatedRectTransform = _view.coinCounter->GetNode(),
       .targetWorldPosition = _view.coinRewardTarget->WorldCenter(),
       .initialWorldPosition = from,
       .movementDuration = COIN_FLIGHT_SECONDS,
       .spawnRadius = COIN_SPAWN_RADIUS});
}

void DailyTaskPanel::OpenGiftBoxClaimPanel() {
  OpenPopup<BoxClaimPanel>({.giftBoxRectTransform = _view.giftBox->GetNode(),
                            .rewards = _report.phaseReward,
                            .boxClaimAnimationType = BoxClaimAnimationType::SCALE},
                           Phase().WhileAlive([this] { OnGiftBoxClaimed(); }));
  // The tick takes the gift's place once the box has been claimed.
  _view.giftBox->GetNode().SetActive(false);
}

void DailyTaskPanel::OnGiftBoxClaimed() {
  TickAppear(*_view.tick).OnComplete([this] {
    Fire<RewardTickSoundEvent>();
    _view.tickHitParticle->Play();
    Fire<MenuItemHitEvent>();
  });
  // Reads the real balance, which brings in any coins of the phase reward; the flights above cover
  // those of the tasks alone.
  ShowCoins(Balance());
  _view.coinCounter->Fade(0, COUNTER_FADE_SECONDS);
  SetInteractable(true);
}

}  // namespace loramel
