/*
 * Checks calendar arithmetic, stored time formats, session and day counts and countdown texts
 * against a clock that moves only as the tests tell it. The fixture's clock stands at 09:00 UTC on
 * 1 March 2027, a Monday, and most expected values follow from that moment. SetNow, Advance, Wait
 * and AddToDate move time in the tests, and SetUtcOffset changes the local zone.
 */
#include "core/clock/countdown_text.h"
#include "core/clock/session_manager.h"
#include "support/core_fixture.h"

namespace loramel {
namespace {

using namespace std::chrono_literals;
using enum DateTimeSaveFormat;
using ClockTest = CoreFixture;

TEST_F(ClockTest, WeeksStartOnMonday) {
  // The first moment of a Monday and the last second of the Sunday after it belong to the same
  // week.
  for (const DateTime now : {DateTime(2027, 3, 1), DateTime(2027, 3, 7, 23, 59, 59)}) {
    SetNow(now);
    EXPECT_EQ(DateTimeExtensions::GetStartOfCurrentMonday(), DateTime(2027, 3, 1));
    EXPECT_EQ(DateTimeExtensions::GetStartOfNextMonday(), DateTime(2027, 3, 8));
  }
  EXPECT_FALSE(DateTimeExtensions::IsWeekend(DateTime(2027, 3, 5)));
  EXPECT_TRUE(DateTimeExtensions::IsWeekend(DateTime(2027, 3, 6)));
  // ISO weeks belong to the year of their Thursday: Sunday 3 January 2027 still counts to week 53
  // of 2026, and Monday 30 December 2024 already to week 1 of 2025.
  EXPECT_EQ(DateTimeExtensions::GetIsoWeekOfYear(DateTime(2027, 1, 3)), 53);
  EXPECT_EQ(DateTimeExtensions::GetIsoWeekOfYear(DateTime(2024, 12, 30)), 1);
  EXPECT_EQ(DateTime(2028, 12, 31).DayOfYear(), 366);
}

TEST_F(ClockTest, StoredTimesNameTheSameInstantInAnotherZone) {
  clock.SetUtcOffset(-3h - 30min);
  const DateTime now = DateTimeExtensions::Now();
  // All three texts name 09:00 UTC. Only ISO writes the local time with its offset, 05:30 at
  // -03:30.
  const std::pair<DateTimeSaveFormat, std::string> cases[] = {
      {ISO, "2027-03-01T05:30:00.0000000-03:30"}, {UTC, "2027-03-01 09:00:00"}, {UNIX, "1803891600"}};
  for (const auto& [format, text] : cases) EXPECT_EQ(DateTimeExtensions::DateTimeToString(now, format), text);

  clock.SetUtcOffset(2h);
  for (const auto& [format, text] : cases) {
    // Read back at +2 hours, each gives 11:00 local time. An empty text gives the default
    // DateTime, while a malformed one throws, whether it names 30 February, has a stray last
    // character or is a number too large for a date.
    EXPECT_EQ(DateTimeExtensions::ToDateTime(text, format), DateTime(2027, 3, 1, 11)) << text;
    EXPECT_EQ(DateTimeExtensions::ToDateTime("", format), DateTime());
    for (const char* rubbish : {"x", "2027-02-30 09:00:00", "2027-03-01T05:30:00.0000000*", "999999999999999999"}) {
      EXPECT_THROW(DateTimeExtensions::ToDateTime(rubbish, format), Error) << rubbish;
    }
  }
}

TEST_F(ClockTest, HalfAnHourAwayStartsANewSession) {
  GameLoop& loop = Service<GameLoop>();
  SessionManager::Initialize(loop);
  // 1799 seconds away continues the first session; 1800 seconds, exactly half an hour, starts the
  // second.
  for (const auto& [away, sessions] : {std::pair(1799s, 1), std::pair(1800s, 2)}) {
    loop.OnApplicationPause(true);
    clock.Advance(away);
    loop.OnApplicationPause(false);
    EXPECT_EQ(SessionManager::SessionCount(), sessions);
  }
}

TEST_F(ClockTest, PlayedDaysFollowTheGameClockAndFirstLaunchesTheDevice) {
  PlayerPrefsManager::SetString(PlayerPrefKeys::LAST_ACTIVE_DAY_DATE_NOTIFICATION, "1,3,2027");
  // Moves the game clock to 23:59 on 2 March while the device stays on 1 March, the stored day. By
  // the device this is therefore not the day's first session.
  DateTimeExtensions::AddToDate(1, 14, 59);
  SessionManager::Initialize(Service<GameLoop>());
  EXPECT_FALSE(SessionManager::IsCurrentDayFirstSession());
  EXPECT_EQ(SessionManager::PlayedDayCount(), 1);

  // Midnight is 60 seconds off, so this wait takes the game clock into the next day.
  Wait(71);
  EXPECT_EQ(SessionManager::PlayedDayCount(), 2);
  EXPECT_EQ(SessionManager::TotalDayCount(), 2);

  // Setting the date back to before the first day must not bring the count below 1.
  DateTimeExtensions::AddToDate(-5, 0, 0);
  EXPECT_EQ(SessionManager::TotalDayCount(), 1);
}

TEST_F(ClockTest, CountdownsBeginWithTheLargestWholeUnit) {
  struct Case {
    int seconds;
    std::string_view twoFields, threeFields, tagged;
  };
  // 183,840 seconds are 2 days, 3 hours and 4 minutes. The tagged text leaves out a second unit of
  // zero, so 86,700 seconds give "1d", and below an hour the three-field text has just two fields.
  // Negative spans read as zero.
  for (const Case& c : {Case{183'840, "02:03", "02:03:04", "2d 3h"}, Case{86'700, "01:00", "01:00:05", "1d"},
                        Case{9000, "02:30", "02:30:00", "2h 30m"}, Case{3599, "59:59", "59:59", "59m 59s"},
                        Case{45, "00:45", "00:45", "45s"}, Case{-5, "00:00", "00:00", "0s"}}) {
    const TimeSpan span = TimeSpan::FromSeconds(c.seconds);
    EXPECT_EQ(ToDoubleCounterFormat(span), c.twoFields);
    EXPECT_EQ(ToTripleCounterFormat(span), c.threeFields);
    EXPECT_EQ(ToCounterFormatWithTag(span), c.tagged);
  }
  // Given a width, each number gets its own fixed-width tag and the colon stays outside.
  EXPECT_EQ(ToTripleCounterFormat(TimeSpan::FromSeconds(45), 24.5f),
            "<mspace=24.5>00</mspace>:<mspace=24.5>45</mspace>");
}

}  // namespace
}  // namespace loramel
