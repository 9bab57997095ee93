/*
 * Runs the daily puzzle's menu page: the calendar, quote, reward bar and play button are redrawn
 * from the daily bookkeeping when the menu starts, when the game regains focus and when the date
 * changes. In between, a one-second tick renews just the button, whose text may be a countdown.
 * After a finished daily puzzle the page first draws that day without its tick, and MenuStartDaily
 * then plays the tick, the bar with its gifts and the button's return in turn. Gifts left over
 * from an earlier visit are presented when the page is selected.
 */
#include "menu/daily/menu_daily_page.h"

#include "core/clock/countdown_text.h"
#include "core/clock/date_time_extensions.h"
#include "core/localization/devad_localization.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/services/event_bus.h"
#include "core/services/game_loop.h"
#include "core/utils/text_formatting.h"
#include "daily/bookkeeping/daily_game_menu_manager.h"
#include "daily/daily_texts.h"
#include "economy/schedule/level_event_service.h"
#include "menu/daily/daily_page_quote.h"
#include "menu/menu_state_handler.h"
#include "payloads/feedback.h"
#include "widgets/buttons/plate_color.h"
#include "widgets/messages/toast_message_service.h"

namespace loramel {
namespace {

constexpr float TICK_SECONDS = 1;
constexpr float COUNTDOWN_DIGIT_WIDTH = 56;

// After a finished puzzle, in seconds.
constexpr float CELL_COMPLETE_AT = 0.75f;
// The tick starts at 0.75 and springs for 0.65 seconds, to 1.4. The bar waits 0.25 seconds of its
// own, so it starts to fill at 1.45, just after the tick has settled.
constexpr float PROGRESS_BAR_AT = 1.2f;

bool IsLocked() { return !DailyGameMenuManager::IsDailyGameAvailable(); }

std::string FirstLevel() {
  return std::to_string(Service<LevelEventService>().GetEventsFirstAppearLevel(LevelEvent::DAILY));
}

int LastPlayedDay() { return PlayerPrefsManager::GetInt(PlayerPrefKeys::DAILY_LAST_PLAYED_DAY); }

}  // namespace

MenuDailyPage::MenuDailyPage(Node& node) : IMenuDailyPage(node), _view(node) {
  // The order of the children is the order of the days: the cell at index 0 is day 1.
  for (Node* cell : _view.calendarCells->Children()) _calendarCells.emplace_back(cell->Add<CalendarCellScript>());
}

void MenuDailyPage::OnInitialize() {
  UseScrollView(*_view.scrollView, MenuState::DAILY_SCROLL);
  _view.playButton->AddListener(*this, [this] { OnPlayButtonClicked(); });
  _view.lockedPage->onClick.Subscribe(*this, [] { ShowToast(Localize("dailyUnlockPageInfoText", FirstLevel())); });
}

void MenuDailyPage::OnMenuStart(bool levelEnd, GameMode gameMode) {
  // The end of a level in another mode leaves this false, so the calendar is drawn complete at
  // once.
  _isDailyLevelEnd = levelEnd && gameMode == GameMode::DAILY;
  _isPresentingDueGifts = false;
  _view.rewardBar->SetRewardItemProperties(IsLocked());
  SetStatusPageProperties(_isDailyLevelEnd);

  // Without this, a second menu start would add another focus handler and another chain of ticks
  // to the running ones.
  _whileInMenu.CancelAll();
  Service<GameLoop>().SubscribeApplicationFocusIn(_whileInMenu, [this] { OnFocusIn(); });
  // The date was stored just above, so this first tick normally touches the button alone and
  // leaves the held-back calendar tick as it is.
  Tick();
}

void MenuDailyPage::MenuStartDaily(bool levelEnd) {
  if (levelEnd) PlayDailyLevelEndProgressAnimations();
}

void MenuDailyPage::OnPageSelected() {
  PlayerPrefsManager::SetInt(PlayerPrefKeys::DAILY_PAGE_CLICKED_LAST_DAY, DateTimeExtensions::Now().Day());
  // The pager has just freed the menu, but the player must stay for the gift.
  if (std::exchange(_isDailyLevelEnd, false) && DailyGameMenuManager::IsRewardClaimAvailable()) {
    // Only the state is set here, since the sequence from MenuStartDaily runs the bar and a second
    // run would compete with it. The flag is cleared by the condition even when no gift is due.
    StateHandler().ChangeMenuState(MenuState::ANIMATION);
  } else if (!_isPresentingDueGifts && DailyGameMenuManager::IsRewardClaimAvailable()) {
    PresentDueGifts();
  }
}

// A gift that a puzzle reached, but whose presentation the player left before it came, as by closing the game
// straight after the last word. It is paid as the puzzle's end would have paid it.
void MenuDailyPage::PresentDueGifts() {
  // Keeps a second visit to the page from starting the bar again while the first run is still
  // going. OnMenuStart clears it too, for a run that did not reach its end.
  _isPresentingDueGifts = true;
  _view.rewardBar->AnimateDailyProgress(StateHandler(), [this] { _isPresentingDueGifts = false; });
}

void MenuDailyPage::SetPagesButtonsStatus(bool status) {
  _view.playButton->SetInteractable(status);
  _view.lockedPage->SetInteractable(status);
  _view.rewardBar->SetGiftsInteractable(status);
}

void MenuDailyPage::OnFocusIn() {
  // The bookkeeping of the last played day comes before the redraw, so that the page shows its
  // outcome.
  DailyGameMenuManager::HandleLastPlayedDay();
  SetStatusPageProperties(/*levelEnd=*/false);
}

void MenuDailyPage::Tick() {
  // If the calendar was drawn on the 4th, the first tick after midnight finds the 5th and redraws
  // the whole page, quote included.
  if (DateTimeExtensions::Today() != _shownDate) {
    SetStatusPageProperties(/*levelEnd=*/false);
  } else {
    SetPlayButtonProperties();
  }
  // Each tick schedules the next in the menu's scope, so cancelling that scope ends the chain.
  Delay(_whileInMenu, TICK_SECONDS, [this] { Tick(); });
}

void MenuDailyPage::OnPlayButtonClicked() {
  // The button stays pressable during the countdown and answers with a message.
  if (DailyGameMenuManager::IsDailyGamePlayedToday()) return ShowToast(Localize("dailyComeTomorrowToastText"));
  _properties.dailyGamePlayButtonAction();
}

void MenuDailyPage::SetStatusPageProperties(bool levelEnd) {
  const bool isLocked = IsLocked();
  _view.lockedPage->GetNode().SetActive(isLocked);
  _view.calendarLock->SetActive(isLocked);
  _view.calendarCells->SetActive(!isLocked);
  _view.lockedCalendarInfoText->SetText(Localize("dailyUnlockPageInfoText", WithColor(FirstLevel(), "#EE7272")));
  SetCalendarProperties(levelEnd);
  SetAuthorAndQuoteTexts();
  SetPlayButtonProperties();
}

void MenuDailyPage::SetCalendarProperties(bool levelEnd) {
  // Tick compares against this date, so it has to be renewed with every redraw or the page would
  // be rebuilt each second.
  _shownDate = DateTimeExtensions::Today();
  _view.calendarDateText->SetText(FormatDayAndMonth(_shownDate));
  int day = 0;
  for (const auto& cell : _calendarCells) {
    ++day;
    // If day 14 was just finished, cell 14 is drawn as unplayed while 13 keeps its tick.
    // AnimateCellComplete then brings in the missing one.
    const bool awaitsItsTick = levelEnd && day == LastPlayedDay();
    // In a month of 30 days the cell for day 31 is hidden.
    cell->GetNode().SetActive(day <= _shownDate.DaysInMonth());
    cell->InitializeCalendarDay(day, _shownDate.Day(),
                                !awaitsItsTick && DailyGameMenuManager::IsDailyGamePlayedInSpecificDate(day));
  }
  _view.progressCalendarTickObject->SetActive(DailyGameMenuManager::IsDailyGamePlayedToday());
}

void MenuDailyPage::SetAuthorAndQuoteTexts() {
  // Called back just for the part in progress, because solved parts show every word and later
  // parts show none.
  const DailyPageQuote quote = DailyPageQuote::Current([this](const LevelData& part) {
    return _properties.GetFoundWordSaveData(part.seed, part.GetWords(), GameMode::DAILY);
  });
  _view.levelThemeText->SetText(quote.author);
  _view.levelText->SetText(quote.text);
}

void MenuDailyPage::SetPlayButtonProperties() {
  const auto show = [&button = *_view.playButton](PlateColor color, const std::string& text) {
    SetPlateColor(button, color);
    button.text->SetText(text);
  };
  // Read once, so that the date and the time left belong to the same moment.
  const DateTime now = DateTimeExtensions::Now();
  // The lock is tested first and wins over a puzzle already played today.
  if (IsLocked()) {
    show(PlateColor::GREY, Localize("lockedText"));
  } else if (DailyGameMenuManager::IsDailyGamePlayedToday()) {
    // The time left until the next midnight: at 21:30 it is two and a half hours.
    show(PlateColor::GREY, ToTripleCounterFormat(now.Date().AddDays(1) - now, COUNTDOWN_DIGIT_WIDTH));
  } else {
    show(PlateColor::GREEN, WithColor(FormatDayAndMonth(now), "#FFF3A6") + " " + Localize("playText"));
  }
}

void MenuDailyPage::PlayDailyLevelEndProgressAnimations() {
  Sequence(*this).CallAt(CELL_COMPLETE_AT, [this] { AnimateCellComplete(); }).CallAt(PROGRESS_BAR_AT, [this] {
    _view.rewardBar->Gleam();
    // The button's entrance waits for the bar's completion, which comes after the last due gift's
    // panel has closed.
    _view.rewardBar->AnimateDailyProgress(StateHandler(), [this] { AnimatePlayButtonIn(); });
  });
}

void MenuDailyPage::AnimateCellComplete() {
  // A puzzle that was begun last month has no day in this calendar.
  const int day = LastPlayedDay();
  if (!DailyGameMenuManager::IsDailyGamePlayedInSpecificDate(day)) return;
  _calendarCells.at(day - 1)->AnimateCalendarCellComplete(*_view.dayCompletedParticleSystem,
                                                          [] { Fire<RewardBoxEarnedEvent>(); });
}

void MenuDailyPage::AnimatePlayButtonIn() {
  _view.playButtonAnimationController->AnimateDailyPlayButtonIn([] { Fire<SetMusicToDefaultEvent>(); });
}

}  // namespace loramel
