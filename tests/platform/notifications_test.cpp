/*
 * Checks when local notifications are scheduled, shown or dropped, and when desktop shortcuts are
 * written, by moving a test clock and the window focus. The notification tests ask the manager to
 * schedule, then read the host's service back as hours by id. The shortcut test looks for the file
 * on disk instead. Results depend on the order of waits and focus changes, because time counts
 * differently with and without the focus.
 */
#include "host/notification_service.h"
#include "payloads/daily.h"
#include "platform/application_shortcuts.h"
#include "support/platform_fixture.h"

namespace loramel {
namespace {

using namespace testing;
using namespace std::chrono_literals;

class NotificationsTest : public PlatformFixture {
 protected:
  // In hours from the start of Monday, by identifier.
  std::map<int, int> Schedule() const {
    // Fractions of an hour are cut off, and entries that share an id leave a single one here.
    std::map<int, int> hours;
    for (const LocalNotification& entry : host.notifications->Scheduled()) {
      hours[entry.id] = static_cast<int>((entry.fireTime - std::chrono::local_days(2027y / 3 / 1)) / 1h);
    }
    return hours;
  }

  NotificationManager& notifications = Service<NotificationManager>();
};

TEST_F(NotificationsTest, SchedulesTheRemindersUnlessThePlayerSaidNo) {
  const auto scheduleAll = [this] {
    notifications.DayReminderNotification();
    notifications.SetReminderNotifications();
    notifications.DailyGameNotification();
  };
  isDailyPuzzleWaiting = true;
  scheduleAll();
  scheduleAll();
  // An hour is the day times 24 plus the time: 32 is Tuesday 08:00, 161 is Sunday 17:00. The last
  // id is left open, yet a second such entry from the repeated run would fail the match.
  EXPECT_THAT(Schedule(), ElementsAre(Pair(1, 32), Pair(2, 80), Pair(3, 128), Pair(4, 176), Pair(5, 368), Pair(10, 161),
                                      Pair(11, 10), Pair(20, 21), Pair(_, 10)));
  Fire<DailyPuzzleFinishedEvent>();
  EXPECT_THAT(Schedule(), Not(Contains(testing::Key(11))));

  Prefs::SetBool(NOTIFICATION, false);
  notifications.CancelAllNotifications();
  scheduleAll();
  EXPECT_EQ(notifications.SendNotificationWithId("a", "b", DateTime(2027, 4, 1), 7), 0);
  EXPECT_THAT(Schedule(), IsEmpty());
  EXPECT_THAT(recovered, IsEmpty());
}

TEST_F(NotificationsTest, ShowsOnlyWhatComesDueBehindOtherWindows) {
  clock.SetUtcOffset(3h);
  const DateTime now = DateTimeExtensions::Now();
  notifications.SendNotification("past", "", now.AddSeconds(-5));
  notifications.SendNotification("in front", "", now.AddSeconds(1));
  notifications.SendNotification("behind", "", now.AddSeconds(3));
  notifications.SendNotification("slept through", "", now.AddHours(1));
  notifications.SetReminderNotifications();
  Wait(2);
  // Two seconds in, "in front" has come due with the focus held; "behind", due at three, comes due
  // without it.
  Service<GameLoop>().OnApplicationFocus(false);
  Wait(2);
  clock.Advance(24h * 30);
  Step();
  EXPECT_THAT(host.GetDevice().shownTitles, ElementsAre("behind"));
  // The one entry left has moved past the 30-day jump to the next 21:00.
  EXPECT_THAT(Schedule(), ElementsAre(Pair(20, 30 * 24 + 21)));
}

using ShortcutsTest = PlatformFixture;

TEST_F(ShortcutsTest, ArePublishedOnceTheGameHasHeldTheFocus) {
  const auto entry = folder.Path() / "applications/loramel-local.desktop";
  ApplicationShortcuts shortcuts;
  shortcuts.PushShortcuts();
  Wait(12);
  Service<GameLoop>().OnApplicationFocus(false);
  Wait(5);
  Service<GameLoop>().OnApplicationFocus(true);
  Wait(2.9f);
  // The focused time is 12 + 2.9 = 14.9 seconds, as the 5 without focus do not count; the next 0.3
  // passes 15.
  EXPECT_FALSE(std::filesystem::exists(entry));
  Wait(0.3f);
  EXPECT_THAT(ReadFile(entry), Optional(AllOf(HasSubstr("Actions=shortcut2;shortcut1;shortcut3;"),
                                              HasSubstr("Name=Play today's puzzle"), HasSubstr("\" --shortcut 2\n"))));

  std::filesystem::remove(entry);
  shortcuts.PushShortcuts();
  Wait(15);
  EXPECT_FALSE(std::filesystem::exists(entry));
}

}  // namespace
}  // namespace loramel
