#pragma once

#include "core/popups/popup.h"
#include "events/competitive/contest/rows/weekly_contest_leaderboard.h"

namespace loramel {

struct WeeklyContestPanelProperties : PopupProperties {};

struct WeeklyContestPanelView : IPopupView {
  using IPopupView::IPopupView;
  Handle<WeeklyContestLeaderboard> leaderboard = Attach<WeeklyContestLeaderboard>("leaderboard");
};

// The weekly contest over the whole screen, opened from the contest's button and, after a week has ended, by the menu
// itself. It shows the running week with the time left, or the ended week's final board until its prize is collected
// or the player moves past it; it cannot be closed before that. Like the other full-screen panels it is there at once
// and gone at once; its rows bring the movement.
class WeeklyContestPanel final : public Popup<WeeklyContestPanelView, WeeklyContestPanelProperties> {
 public:
  static constexpr PopupDescription DESCRIPTION{.className = "WeeklyContestPanel", .popupType = PopupType::PANEL};
  using Popup::Popup;

  // How far the list stops above the bottom of the screen while the collect or continue button shows.
  static constexpr float BOTTOM_AREA_TOP_OFFSET = 350;

 private:
  void Initialize() override;
  void Open() override;
  void OnOpeningAnimationComplete() override;
  void Close() override;

  void OnWeekEnded();
  // The close button waits until an ended week's result has been acted on.
  void SetButtonsInteractable(bool interactable);

  bool _isOpen = false;
};

}  // namespace loramel
