/*
 * Schedules the game's reminders, and notifications for other callers, through the host's
 * notification service. Both routes meet in ScheduleIfWanted, which checks the player's switch and
 * converts the time. Reminders have fixed identifiers, apart from the first-open one, and build
 * their texts from localization keys. Cancelling goes straight to the host and does not ask the
 * switch.
 */
#include "platform/notification_manager.h"

#include "core/clock/date_time_extensions.h"
#include "core/clock/session_manager.h"
#include "core/localization/devad_localization.h"
#include "core/prefs/player_prefs_manager.h"
#include "core/services/event_bus.h"
#include "core/services/game_loop.h"
#include "host/host.h"
#include "host/notification_service.h"
#include "payloads/daily.h"

namespace loramel {

// The key "newSundayNotification" leads to "newSundayNotificationHeaderText" and
// "newSundayNotificationInfoText".
struct NotificationManager::Reminder {
  // 0 lets the system assign one.
  int id;
  // The texts' keys are this with "HeaderText" and "InfoText" after it.
  const char* key;
  // Each goes round its text, which takes the place of "%@".
  const char* title;
  const char* body;
  bool repeatsDaily = false;
};

namespace {

using enum PlayerPrefKeys;

constexpr int ASSIGNED_ID = 0;
// The day reminders use 1 to 5 directly, so a new fixed identifier must avoid those as well as the
// ones here.
constexpr int SUNDAY_ID = 10;
constexpr int DAILY_GAME_ID = 11;
constexpr int DAILY_EVENING_ID = 20;

// With a week that counts Monday as 0, a Wednesday gives 6 - 2 = 4 days to go, and Sunday itself
// gives 0.
constexpr int SUNDAY = 6;
constexpr int SUNDAY_HOUR = 17;
constexpr int DAILY_GAME_HOUR = 10;
constexpr int EVENING_HOUR = 21;

int ScheduleIfWanted(NotificationService& platform, LocalNotification notification, DateTime time) {
  // The switch is read when scheduling; what was scheduled before is not touched here.
  if (!PlayerPrefsManager::GetBool(NOTIFICATION)) return 0;
  const TimeSpan sinceEpoch = time - DateTime(1970, 1, 1);
  // Only whole seconds are kept. Noon on 2 January 1970 is a day and a half after the epoch and
  // adds 129600.
  notification.fireTime += std::chrono::seconds(sinceEpoch.Ticks() / TimeSpan::TICKS_PER_SECOND);
  return platform.Schedule(std::move(notification));
}

}  // namespace

// The host's service is held by reference and so must outlive this manager.
NotificationManager::NotificationManager(std::function<bool()> isDailyPuzzleWaiting)
    : _platform(*Host::Get().notifications), _isDailyPuzzleWaiting(std::move(isDailyPuzzleWaiting)) {
  Service<GameLoop>().SubscribeApplicationFocusIn(*this, [this] { _platform.SetInForeground(true); });
  Service<GameLoop>().SubscribeApplicationFocusOut(*this, [this] { _platform.SetInForeground(false); });
  // The fixed identifier is what lets the puzzle's reminder be withdrawn without remembering what
  // Schedule returned.
  Subscribe<DailyPuzzleFinishedEvent>(*this, [this] { CancelNotification(DAILY_GAME_ID); });
  if (!PlayerPrefsManager::GetBool(ANDROID_NOTIFICATION_REQUESTED)) {
    // Noted before the request is made, so the player is asked once, whatever the answer.
    PlayerPrefsManager::SetBool(ANDROID_NOTIFICATION_REQUESTED, true);
    _platform.RequestPermission();
  }
}

bool NotificationManager::IsNotificationPermissionEnable() const { return _platform.IsPermitted(); }

void NotificationManager::OpenNotificationSettings() { _platform.OpenSettings(); }

void NotificationManager::SetReminderNotifications() {
  // Later sessions of the same day leave the day reminders as the first one set them, while the
  // two calls below run every time.
  if (SessionManager::IsCurrentDayFirstSession()) DayReminderNotification();
  FirstOpenNotification();
  // Borrows the texts of the third day's reminder, but under its own identifier and repeating
  // daily.
  Schedule({DAILY_EVENING_ID, "dailyReminderNotificationDay3", "%@ 🌸", "%@ 🌺 🍃", true},
           DateTimeExtensions::Today().AddHours(EVENING_HOUR));
}

void NotificationManager::DayReminderNotification() {
  // An hour early, so that each comes before the time of day at which the player last played.
  const DateTime start = DateTimeExtensions::Now().AddHours(-1);
  // Someone playing at 15:00 on the 1st is reminded at 14:00 on the 2nd.
  Schedule({1, "dailyReminderNotificationDay1", "%@ 🌸 🤓", "%@ ✨ 🌱"}, start.AddDays(1));
  Schedule({2, "dailyReminderNotificationDay3", "%@ 🌸", "%@ 🌺 🍃"}, start.AddDays(3));
  Schedule({3, "dailyReminderNotificationDay5", "%@ 🌹 💐", "🌸 %@ 🌼"}, start.AddDays(5));
  Schedule({4, "dailyReminderNotificationDay7", "🌸 🌸 %@ 🌸 🌸", "%@ 🌿 🌱"}, start.AddDays(7));
  Schedule({5, "dailyReminderNotificationDay15", "💐 %@ 💐", "%@ 🌸 🤓"}, start.AddDays(15));
  SundayNotification();
}

void NotificationManager::SundayNotification() {
  const DateTime today = DateTimeExtensions::Today();
  const DateTime sunday = today.AddDays(SUNDAY - DateTimeExtensions::GetDayOfWeek(today));
  Schedule({SUNDAY_ID, "newSundayNotification", "%@ ☕ 🌺 🌼", "✨ %@ ✨"}, sunday.AddHours(SUNDAY_HOUR));
}

void NotificationManager::FirstOpenNotification() {
  // One hour after the first opening, and never again once the flag is set.
  if (PlayerPrefsManager::GetBool(FIRST_OPEN_FOR_NOTIFICATION)) return;
  Schedule({ASSIGNED_ID, "newFirstOpenNotification", "%@ 🌺 🍃", "%@ ☘ 🌼"}, DateTimeExtensions::Now().AddHours(1));
  PlayerPrefsManager::SetBool(FIRST_OPEN_FOR_NOTIFICATION, true);
}

void NotificationManager::DailyGameNotification() {
  // The query is empty by default, and calling an empty std::function throws, so that is tested
  // first.
  if (!_isDailyPuzzleWaiting || !_isDailyPuzzleWaiting()) return;
  Schedule({DAILY_GAME_ID, "dailyReadyNotification", "📅 🌺 %@ 🌼 📅", "%@ 🌿 🌱"},
           DateTimeExtensions::Today().AddHours(DAILY_GAME_HOUR));
}

int NotificationManager::Schedule(const Reminder& reminder, DateTime time) {
  // The texts are localized here, so a scheduled reminder keeps the language that was set at this
  // moment.
  const std::string key = reminder.key;
  return ScheduleIfWanted(_platform,
                          {.id = reminder.id,
                           .title = FillPlaceholders(reminder.title, {Localize(key + "HeaderText")}),
                           .text = FillPlaceholders(reminder.body, {Localize(key + "InfoText")}),
                           .repeatsDaily = reminder.repeatsDaily},
                          time);
}

int NotificationManager::SendNotification(const std::string& title, const std::string& body, DateTime deliveryTime) {
  // The caller needs the returned identifier to cancel this one later, as it chose none itself.
  return SendNotificationWithId(title, body, deliveryTime, ASSIGNED_ID);
}

int NotificationManager::SendNotificationWithId(const std::string& title, const std::string& body,
                                                DateTime deliveryTime, int id) {
  // The values are given by position, so they depend on the field order of LocalNotification.
  return ScheduleIfWanted(_platform, {id, title, body}, deliveryTime);
}

void NotificationManager::CancelNotification(int id) { _platform.Cancel(id); }

void NotificationManager::CancelAllNotifications() { _platform.CancelAll(); }

}  // namespace loramel
