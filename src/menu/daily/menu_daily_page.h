#pragma once

#include <vector>

#include "core/clock/date_time.h"
#include "core/ui/devad_button.h"
#include "engine/input/scroll_view.h"
#include "menu/daily/calendar_cell_script.h"
#include "menu/daily/daily_reward_bar.h"
#include "menu/pager/menu_page.h"
#include "menu/play_button/play_button_animation_controller.h"

namespace loramel {

// The way into the daily puzzle: this month's calendar, the quote as far as it is known, the reward bar, and a button
// that plays today's puzzle or counts down to tomorrow's. Until the player's level opens the puzzle, a padlock covers
// the calendar.
class MenuDailyPage final : public IMenuDailyPage {
 public:
  explicit MenuDailyPage(Node& node);

  void OnMenuStart(bool levelEnd, GameMode gameMode) override;
  void OnPageSelected() override;
  void OnReset() override { _whileInMenu.CancelAll(); }
  void SetPagesButtonsStatus(bool status) override;

  void MenuStartDaily(bool levelEnd) override;
  void PrepareDailyLevelEndAnimations() override { _view.playButton->holderRectTransform->SetScale(0); }
  void SetAuthorAndQuoteTexts() override;

 private:
  struct MenuDailyPageView : View {
    using View::View;
    Handle<ScrollView> scrollView = Bind("scrollFrame");
    Handle<Text> levelThemeText = Bind("levelThemeText");
    Handle<Text> levelText = Bind("levelText");
    Handle<Text> calendarDateText = Bind("calendarDateText");
    Handle<Node> calendarCells = Bind("calendarCells");
    Handle<ParticleSystem> dayCompletedParticleSystem = Bind("dayCompletedParticles");
    Handle<Node> calendarLock = Bind("calendarLock");
    Handle<Text> lockedCalendarInfoText = Bind("lockedCalendarInfoText");
    Handle<Button> lockedPage = Bind("lockedPage");
    Handle<DailyRewardBar> rewardBar = Attach<DailyRewardBar>("rewardBar");
    Handle<Node> progressCalendarTickObject = Bind("progressCalendarTick");
    Handle<DevadButton> playButton = Bind("dailyPlayButton");
    Handle<PlayButtonAnimationController> playButtonAnimationController =
        Attach<PlayButtonAnimationController>("dailyPlayButton");
  };

  void OnInitialize() override;
  void OnFocusIn();
  void Tick();
  void OnPlayButtonClicked();

  void SetStatusPageProperties(bool levelEnd);
  void SetCalendarProperties(bool levelEnd);
  void SetPlayButtonProperties();

  void PlayDailyLevelEndProgressAnimations();
  void PresentDueGifts();
  void AnimateCellComplete();
  void AnimatePlayButtonIn();

  MenuDailyPageView _view;
  std::vector<Handle<CalendarCellScript>> _calendarCells;
  DateTime _shownDate;
  // From the end of a puzzle until the pager has turned to this page.
  bool _isDailyLevelEnd = false;
  bool _isPresentingDueGifts = false;
  Scope _whileInMenu;
};

}  // namespace loramel
