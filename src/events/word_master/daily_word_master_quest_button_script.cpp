/*
 * Keeps the quest's menu button in step with the quest manager: hidden while the quest is closed,
 * showing progress while tiers remain, and counting down once all are paid. The end of a level
 * just notes that the button is due, and AppearButton brings it in later. The popup receives a
 * callback to Initialize, so the button is redrawn from the manager's state as that changes.
 */
#include "events/word_master/daily_word_master_quest_button_script.h"

#include "core/popups/popup_manager.h"
#include "core/services/event_bus.h"
#include "events/shared/event_day.h"
#include "events/word_master/daily_word_master_quest_manager.h"
#include "events/word_master/daily_word_master_quest_popup.h"
#include "payloads/events.h"
#include "payloads/feedback.h"

namespace loramel {
namespace {

DailyWordMasterQuestManager& Quest() { return Service<DailyWordMasterQuestManager>(); }

// A completed quest still counts as open until its claimed threshold has passed, which leaves time
// for the countdown.
bool IsOpen() { return Quest().IsDailyWordMasterQuestAvailable() && !Quest().IsDailyWordMasterQuestFinished(); }

}  // namespace

DailyWordMasterQuestButtonScript::DailyWordMasterQuestButtonScript(Node& node)
    : MenuCollectibleButton(node, PlayerPrefKeys::DAILY_WORD_MASTER_QUEST_CURRENT_PROGRESS,
                            PlayerPrefKeys::DAILY_WORD_MASTER_QUEST_BUTTON_PREVIOUS_PROGRESS) {
  Subscribe<DailyWordMasterTimeChangeEvent>(*this, &DailyWordMasterQuestButtonScript::OnDailyWordMasterTimeChange);
  Subscribe<DailyWordMasterQuestResetEvent>(*this, &DailyWordMasterQuestButtonScript::Initialize);
}

void DailyWordMasterQuestButtonScript::Initialize() {
  if (!IsOpen()) return _animations.Hide();
  // From here on the quest stays open without the level requirement, until the next reset drops
  // the flag.
  Quest().OnButtonSetActive();
  if (Quest().IsDailyWordMasterQuestCompleted()) {
    ShowCompleted();
  } else {
    ShowProgress();
  }
  // Sets the countdown at once instead of leaving it to the next time change.
  OnDailyWordMasterTimeChange();
}

// A button that has just opened pops in with the count of its tier. A reward that already waits shows its claim plate
// from the next check of the button on.
void DailyWordMasterQuestButtonScript::AppearButton() {
  // Asked again because the quest may have closed, or the button may have been shown, since the
  // level ended.
  if (!_isAppearedNew || !ShouldAppear()) return;
  ShowProgressPlate();
  Quest().OnButtonSetActive();
  _animations.Appear();
}

void DailyWordMasterQuestButtonScript::OpenQuestPopup(Action onClose) {
  OpenPopup<DailyWordMasterQuestPopup>({.buttonInitializeAction = WhileAlive([this] { Initialize(); })},
                                       std::move(onClose));
}

const RewardTrack& DailyWordMasterQuestButtonScript::Track() const { return Quest().GetTrack(); }

bool DailyWordMasterQuestButtonScript::IsClaimAvailable(int progress) const {
  return Quest().IsDailyWordMasterQuestRewardClaimable(progress);
}

void DailyWordMasterQuestButtonScript::OnItemHit() const { Fire<DailyWordMasterMenuItemHitEvent>(); }

bool DailyWordMasterQuestButtonScript::ShouldAppear() const { return IsOpen() && !GetNode().IsActiveSelf(); }

void DailyWordMasterQuestButtonScript::OnDailyWordMasterTimeChange() {
  // A finished quest is also a completed one, so without this return the countdown would still be
  // set on a hidden button.
  if (Quest().IsDailyWordMasterQuestFinished()) return _animations.Hide();
  if (Quest().IsDailyWordMasterQuestCompleted()) _holder.ShowCountdown(GetTimeUntilTomorrow());
}

}  // namespace loramel
