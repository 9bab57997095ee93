/*
 * Keeps the weekend event's state: its window, its progress, the gifts that are paid and two
 * reminders. Two stored counters drive it: found words raise the current progress, and GiveRewards
 * moves the popup's progress up to it and pays the thresholds in between. The parameters are
 * pinned, so a week that has begun goes on with the same ones after a restart. ResetEvent starts
 * both counters from zero when the window's opening date differs from the stored one.
 */
#include "events/weekend/weekend_event_manager.h"

#include "core/clock/date_time_extensions.h"
#include "core/localization/devad_localization.h"
#include "economy/schedule/level_event_service.h"
#include "engine/base/random.h"
#include "events/shared/event_parameters.h"
#include "payloads/economy.h"
#include "payloads/events.h"
#include "popups/notifications/notification_popup.h"
#include "popups/rate_us/rate_us_review_manager.h"

namespace loramel {
namespace {

using enum PlayerPrefKeys;

constexpr int MIN_USER_COUNT = 21425;
constexpr int MAX_USER_COUNT = 41426;
constexpr int START_ID_SUFFIX = 1005;
constexpr int LAST_HOURS_ID_SUFFIX = 1006;
constexpr TimeSpan LAST_HOURS = TimeSpan::FromHours(4);
constexpr std::string_view DATE_PATTERN = "yyyyMMdd";
// With a shorter track the completed event stays on the menu until its window ends.
constexpr int CLOSING_TIER = 3;

bool HasPopupOfItsOwn(LevelEvent levelEvent) {
  return (levelEvent == LevelEvent::RATEUS && RateUsReviewManager::IsRateUsPopupAvailable()) ||
         (levelEvent == LevelEvent::NOTIFICATION_POPUP && NotificationPopup::IsAvailable());
}

// A level shows one popup at most, and those of its schedule go before the event's introduction.
bool WillAnyOtherPushPopupShownInGame() {
  // When the stored level is the current one, no other popup is awaited, whatever the schedule
  // lists.
  const int level = PlayerPrefsManager::GetInt(PLAYER_LEVEL);
  return level != PlayerPrefsManager::GetInt(IN_GAME_PUSH_POPUP_LAST_LEVEL) &&
         std::ranges::any_of(Service<LevelEventService>().GetLevelEvents(level), HasPopupOfItsOwn);
}

std::string NotificationBody(std::string_view key) { return Localize(key, "⏰ 🚨") + " 🎁"; }

}  // namespace

WeekendEventManager::WeekendEventManager() : _startReminder(START_ID_SUFFIX), _lastHoursReminder(LAST_HOURS_ID_SUFFIX) {
  // The order matters: the availability check measures the window with the parameters that the
  // first call has just read. Pinned parameters are kept only while their window is open and the
  // event has been introduced; otherwise the remote ones replace them.
  if (!ReadPinnedParameters() || !IsWeekendEventAvailable()) PinRemoteParameters();
  // Needs the parameters from the step above, since the opening date comes from their start.
  ResetEvent();
  Subscribe<WeekendEventWordFoundEvent>(*this, &WeekendEventManager::OnWordFoundEvent);
  SetNotifications();
}

bool WeekendEventManager::IsWeekendEventActiveAndInTime() const {
  // One reading of the clock serves both comparisons. Both bounds are exclusive.
  const DateTime now = DateTimeExtensions::Now();
  return IsWeekendEventActive() && GetStartingDateTime() < now && now < GetEndingDateTime();
}

bool WeekendEventManager::IsWeekendEventAvailable() const {
  return IsWeekendEventActiveAndInTime() && PlayerPrefsManager::GetBool(WEEKEND_EVENT_POPUP_PUSH);
}

bool WeekendEventManager::IsPushPopupAvailable() const {
  return IsWeekendEventActiveAndInTime() && !PlayerPrefsManager::GetBool(WEEKEND_EVENT_POPUP_PUSH);
}

TimeSpan WeekendEventManager::GetEndTimeSpan() const { return GetEndingDateTime() - DateTimeExtensions::Now(); }

// Malformed parameters name no window, and must not cost the player a week's progress.
bool WeekendEventManager::CheckResetStatus() const {
  return _parameters.track.TierCount() > 0 &&
         GetStartingDateTime().ToString(DATE_PATTERN) != PlayerPrefsManager::GetString(WEEKEND_EVENT_LAST_ACTIVE_DATE);
}

void WeekendEventManager::ResetEvent() {
  if (!CheckResetStatus()) return;
  PlayerPrefsManager::SetInt(WEEKEND_EVENT_FINISHED_USER_COUNT, Random::Range(MIN_USER_COUNT, MAX_USER_COUNT));
  PlayerPrefsManager::SetString(WEEKEND_EVENT_LAST_ACTIVE_DATE, GetStartingDateTime().ToString(DATE_PATTERN));
  PlayerPrefsManager::SetInt(WEEKEND_EVENT_PROGRESS, 0);
  PlayerPrefsManager::SetInt(WEEKEND_EVENT_LAST_POPUP_PROGRESS, 0);
  PlayerPrefsManager::SetInt(WEEKEND_EVENT_LAST_BUTTON_PROGRESS, 0);
  PlayerPrefsManager::SetBool(WEEKEND_EVENT_POPUP_PUSH, false);
  _claimedTimeThreshold.Clear();
  // Also drops the flag that kept last week's event open, so the new week depends on the remote
  // value and the player's level again.
  PinRemoteParameters();
  // Comes last, because the reminders read the new window and the progress, which is zero again.
  SetNotifications();
}

bool WeekendEventManager::IsInGameCollectibleAvailable() const {
  return CheckInGameItemStatus() && GetCurrentProgress() < _parameters.track.Total();
}

int WeekendEventManager::GetCurrentProgress() const { return PlayerPrefsManager::GetInt(WEEKEND_EVENT_PROGRESS); }

int WeekendEventManager::GetPopupProgress() const {
  return PlayerPrefsManager::GetInt(WEEKEND_EVENT_LAST_POPUP_PROGRESS);
}

std::vector<int> WeekendEventManager::GiveRewards() {
  const int from = GetPopupProgress();
  const int to = GetCurrentProgress();
  // Stored before anything is paid, so a second call finds an empty range and pays nothing. The
  // completion check in the loop also relies on the new value.
  PlayerPrefsManager::SetInt(WEEKEND_EVENT_LAST_POPUP_PROGRESS, to);

  std::vector<int> paidTiers;
  for (int tier = 0; tier < _parameters.track.TierCount(); ++tier) {
    const auto& [threshold, rewards] = _parameters.track.Tiers()[tier];
    // The range excludes its start and includes its end. With thresholds 10, 30 and 50, a move
    // from 10 to 35 pays only 30: 10 was paid before, and 50 is not reached.
    if (threshold <= from || threshold > to) continue;
    Fire(CurrencyIncreaseEvent{{rewards, CurrencyIncreaseReason::WEEKEND_EVENT}});
    paidTiers.push_back(tier);
    // Tiers count from zero, so this is the fourth gift, the last that a track can have. Setting
    // the time here starts the wait after which IsWeeklyEventFinished turns true.
    if (tier == CLOSING_TIER && IsEventProgressCompleted()) _claimedTimeThreshold.Set();
  }
  return paidTiers;
}

int WeekendEventManager::FinishedUserCount() const {
  return PlayerPrefsManager::GetInt(WEEKEND_EVENT_FINISHED_USER_COUNT);
}

bool WeekendEventManager::ReadPinnedParameters() {
  // Without progress there is nothing to protect, and the caller falls back to the remote value.
  if (GetCurrentProgress() <= 0) return false;
  const auto pinned = ParsePinnedEventParameters(WEEKEND_EVENT_CACHED_RC, WeekendEventParameters::Parse);
  if (!pinned) return false;
  _parameters = *pinned;
  // From here the event counts as active whatever the flag in the parameters or the player's level
  // says.
  _shouldKeepOpen = true;
  return true;
}

void WeekendEventManager::PinRemoteParameters() {
  _parameters = PinEventParameters(RC::weekend_event_parameters, WEEKEND_EVENT_CACHED_RC, WeekendEventParameters::Parse)
                    .value_or(WeekendEventParameters());
  _shouldKeepOpen = false;
}

bool WeekendEventManager::IsWeekendEventActive() const {
  return _shouldKeepOpen ||
         (_parameters.isActive && Service<LevelEventService>().HasPlayerReached(LevelEvent::WEEKEND_EVENT));
}

// Both ends are worked out from the current Monday at each call. When a new week begins the window
// moves on by seven days while the stored date still names the old one, and ResetEvent acts on
// that difference.
DateTime WeekendEventManager::GetStartingDateTime() const {
  return DateTimeExtensions::GetStartOfCurrentMonday() + _parameters.start;
}

DateTime WeekendEventManager::GetEndingDateTime() const {
  return DateTimeExtensions::GetStartOfCurrentMonday() + _parameters.end;
}

// The level that is about to introduce the event has its collectibles already.
bool WeekendEventManager::CheckInGameItemStatus() const {
  return IsWeekendEventAvailable() || (IsWeekendEventActiveAndInTime() && !WillAnyOtherPushPopupShownInGame());
}

void WeekendEventManager::OnWordFoundEvent() {
  // Progress never passes the total this way: at 50 of 50 the collectible is no longer available.
  if (!IsInGameCollectibleAvailable() || IsEventProgressCompleted()) return;
  PlayerPrefsManager::IncreaseInt(WEEKEND_EVENT_PROGRESS);
  // The first collectible is enough to keep the event open for the rest of the week.
  _shouldKeepOpen = true;
  _startReminder.Cancel(GetStartingDateTime());
  // Checked after the increase, so the word that takes 49 to 50 of 50 calls the reminder off at
  // once. The moment is the same one that SetNotifications schedules.
  if (GetCurrentProgress() >= _parameters.track.Total()) _lastHoursReminder.Cancel(GetEndingDateTime() - LAST_HOURS);
}

void WeekendEventManager::SetNotifications() const {
  if (!IsWeekendEventActive()) return;
  const WeekendEventTheme& theme = GetCurrentTheme();
  _startReminder.Schedule(
      fmt::format("{} {} 🥳", theme.emoji, Localize(theme.TextKey("StartedNotificationHeaderText"))),
      NotificationBody(theme.TextKey("StartedNotificationInfoText")), GetStartingDateTime());
  // A restart must not bring back the reminder that the last collectible called off.
  if (GetCurrentProgress() >= _parameters.track.Total()) return;
  // Four hours before the end: a window that closes at 22:00 on Sunday gives a reminder at 18:00.
  _lastHoursReminder.Schedule(
      fmt::format("{} {} ⏳", theme.emoji, Localize(theme.TextKey("LastHoursNotificationHeaderText"))),
      NotificationBody("weeklyEventLastHoursNotificationInfoText"), GetEndingDateTime() - LAST_HOURS);
}

}  // namespace loramel
