/*
 * Hosts the leaderboard in a full-screen popup and decides when it may be closed. Buttons stay off
 * from Open until the opening is complete; then the board is filled and animated. The board calls
 * back to switch the close button along with its own, and to close the popup when no contest
 * follows.
 */
#include "events/competitive/contest/panel/weekly_contest_panel.h"

#include "core/services/event_bus.h"
#include "engine/tween/routine.h"
#include "events/competitive/contest/weekly_contest_manager.h"
#include "payloads/competitive.h"
#include "payloads/menu.h"

namespace loramel {
void WeeklyContestPanel::Initialize() {
  _view.leaderboard->Initialize({.listBottomWithResult = BOTTOM_AREA_TOP_OFFSET,
                                 .setButtonsInteractable = [this](bool on) { SetButtonsInteractable(on); },
                                 .onContestEnded = [this] { ClosePopup(); }});
  Subscribe<WeeklyContestWeekEndedEvent>(*this, [this] {
    // The refresh waits a frame, and OnWeekEnded checks again because the panel may have closed
    // meanwhile.
    if (_isOpen) DelayOneFrame(*this, [this] { OnWeekEnded(); });
  });
  Subscribe<OnProfileEditEvent>(*this, [this](const OnProfileEditEvent& event) {
    if (_isOpen) _view.leaderboard->SetPlayerName(event.currentProfileName);
  });
}

void WeeklyContestPanel::Open() {
  _isOpen = true;
  _view.leaderboard->SetButtonsInteractable(false);
  _view.leaderboard->UpdateTimer();
}

void WeeklyContestPanel::OnOpeningAnimationComplete() {
  WeeklyContestLeaderboard& board = *_view.leaderboard;
  board.RefreshLeaderboard();
  // Follows the refresh, which cancels running motion and builds the rows that slide.
  board.PlaySlideInAnimation();
  board.PlayTrophyAnimation();
  // Does nothing during a rank climb, which enables the buttons at its own end.
  board.EnableButtons();
}

void WeeklyContestPanel::Close() {
  _isOpen = false;
  _view.leaderboard->SetButtonsInteractable(false);
}

// The contest has turned the week already; the frozen board takes the list's place.
void WeeklyContestPanel::OnWeekEnded() {
  if (!_isOpen) return;
  WeeklyContestLeaderboard& board = *_view.leaderboard;
  board.RefreshLeaderboard();
  board.EnableButtons();
  board.PlaySlideInAnimation();
  board.UpdateTimer();
}

void WeeklyContestPanel::SetButtonsInteractable(bool interactable) {
  const WeeklyContestManager& contest = Service<WeeklyContestManager>();
  const bool isResultShown = contest.IsPendingReward() || contest.HasUnseenWeekEnd();
  // Hidden as well as disabled, so an ended week leaves only the board's own button to go on with.
  _view.closeButton->GetNode().SetActive(!isResultShown);
  _view.closeButton->SetInteractable(interactable && !isResultShown);
}

}  // namespace loramel
