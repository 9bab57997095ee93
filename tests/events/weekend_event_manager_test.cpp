/*
 * Sets a clock, a remote value and stored preferences, and checks what the weekend event makes of
 * them. Start writes the remote value and builds a manager, Collect fires word-found events, and a
 * test then moves the clock or calls Start again to see what a new manager makes of the stored
 * state. The weekday of each date decides what a test proves, so check the calendar before moving
 * one.
 */
#include "events/weekend/weekend_event_manager.h"

#include "engine/render/sprite.h"
#include "payloads/events.h"
#include "support/live_event_fixture.h"

namespace loramel {
namespace {

using namespace testing;

class WeekendEventTest : public LiveEventFixture {
 protected:
  WeekendEventTest() { SetNow(DateTime(2027, 3, 6, 10)); }

  // From Friday to the end of Sunday, with some members changed.
  void Start(std::string_view changes = "{}") {
    Json value = Json::parse(R"({"isActive":1, "starting_level":26, "startWeekDay":"Friday", "startDayHour":0,
        "endWeekDay":"Sunday", "endDayHour":24, "required_progress":"10,30,60,100", "rewards":"c|1-c|2,h|1-c|3-c|4",
        "ingame_collectible_count":"2,3"})");
    // A merge patch removes a member that it sets to null, so {"endDayHour":null} leaves the value
    // without that hour. A second Start acts as a restart: a new manager, but the same clock and
    // stored progress.
    value.merge_patch(Json::parse(changes));
    SetRemote(RC::weekend_event_parameters, value.dump());
    event.emplace();
  }
  void Collect(int count) {
    for (int i = 0; i < count; ++i) Fire<WeekendEventWordFoundEvent>();
  }

  std::optional<WeekendEventManager> event;
};

TEST_F(WeekendEventTest, TheWindowExcludesBothEndsAndNeverOutlastsItsWeek) {
  Start(R"({"endDayHour":48})");
  // 5 March 2027 is a Friday. An endDayHour of 48 would carry Sunday's end to Tuesday 00:00, yet
  // the window shuts as Monday begins.
  const std::pair<DateTime, bool> moments[] = {{DateTime(2027, 3, 5), false},
                                               {DateTime(2027, 3, 5, 0, 0, 1), true},
                                               {DateTime(2027, 3, 7, 23, 59, 59), true},
                                               {DateTime(2027, 3, 8), false}};
  for (const auto& [now, isOpen] : moments) {
    SetNow(now);
    EXPECT_EQ(event->IsWeekendEventActiveAndInTime(), isOpen) << now.ToString("dd HH:mm:ss");
  }
  EXPECT_TRUE(event->CheckResetStatus());
}

TEST_F(WeekendEventTest, EachGiftIsPaidOnceAndTheEventLeavesTwoHoursAfterTheLast) {
  Start();
  // 65 words pass the thresholds 10, 30 and 60 but not 100, hence gifts 0, 1 and 2. The second
  // gift, c|2,h|1, holds two rewards.
  Collect(65);
  EXPECT_THAT(event->GiveRewards(), ElementsAre(0, 1, 2));
  EXPECT_THAT(event->GiveRewards(), IsEmpty());
  ASSERT_THAT(grants, SizeIs(3));
  EXPECT_THAT(grants[1], FieldsAre(FieldsAre(SizeIs(2), CurrencyIncreaseReason::WEEKEND_EVENT)));
  EXPECT_TRUE(IsScheduled(307201006));

  // 65 and 40 make 105, which is held at the last threshold.
  Collect(40);
  EXPECT_EQ(event->GetCurrentProgress(), 100);
  EXPECT_FALSE(event->IsInGameCollectibleAvailable());
  EXPECT_THAT(event->GiveRewards(), ElementsAre(3));
  Start();
  EXPECT_FALSE(IsScheduled(307201006));
  EXPECT_FALSE(event->IsWeeklyEventFinished());
  SkipHours(2);
  EXPECT_TRUE(event->IsWeeklyEventFinished());
}

TEST_F(WeekendEventTest, APlayerWithProgressKeepsTheWeeksRulesUntilMonday) {
  const char* changes = R"({"isActive":0,"required_progress":"5"})";
  Start();
  Prefs::SetBool(WEEKEND_EVENT_POPUP_PUSH, true);
  Collect(1);
  Start(changes);
  EXPECT_TRUE(event->IsWeekendEventAvailable());
  EXPECT_EQ(event->GetParameters().track.Total(), 100);

  // A week on is Saturday 13 March, inside the next weekend, so isActive closes the event and not
  // the clock.
  SkipHours(7 * 24);
  Start(changes);
  EXPECT_FALSE(event->IsWeekendEventActiveAndInTime());
  EXPECT_EQ(event->GetParameters().track.Total(), 5);
  EXPECT_EQ(event->GetCurrentProgress(), 0);
}

TEST_F(WeekendEventTest, CollectiblesWaitWhileAnotherPopupWouldDisplaceTheIntroduction) {
  Start();
  // Level 34 is past the starting level of 26, so only the stored popup level holds the
  // collectibles back.
  Prefs::SetInt(PLAYER_LEVEL, 34);
  EXPECT_FALSE(event->IsInGameCollectibleAvailable());
  Prefs::SetInt(IN_GAME_PUSH_POPUP_LAST_LEVEL, 34);
  EXPECT_TRUE(event->IsInGameCollectibleAvailable());
}

TEST_F(WeekendEventTest, AMalformedValueClosesTheEventWithoutResettingIt) {
  Start();
  Collect(7);
  for (const char* changes :
       {R"({"required_progress":"1,2,3,4,5","rewards":"c|1-c|1-c|1-c|1-c|1"})", R"({"required_progress":"10,10"})",
        R"({"rewards":"c|1"})", R"({"ingame_collectible_count":"2"})", R"({"endDayHour":null})"}) {
    // Cleared so that the count below covers this value alone: one report for each.
    recovered.clear();
    Start(changes);
    EXPECT_FALSE(event->IsWeekendEventActiveAndInTime()) << changes;
    EXPECT_THAT(recovered, SizeIs(1)) << changes;
  }
  Start();
  EXPECT_EQ(event->GetCurrentProgress(), 7);
}

TEST_F(WeekendEventTest, AWindowKeepsTheThemeOfTheMonthInWhichItOpens) {
  Start();
  // 2 May is a Sunday whose window opened on Friday 30 April, so April's theme still holds; the
  // other days share a month with their Friday.
  const std::pair<DateTime, std::string_view> themes[] = {{DateTime(2027, 1, 9), "Mushroom"},
                                                          {DateTime(2027, 2, 6), "Clover"},
                                                          {DateTime(2027, 5, 2), "Honey"},
                                                          {DateTime(2027, 7, 3), "Acorn"}};
  for (const auto& [now, name] : themes) {
    SetNow(now);
    EXPECT_EQ(event->GetCurrentTheme().name, name);
  }
}

// The content check cannot see names that are put together or kept in a table.
TEST_F(WeekendEventTest, EveryThemeHasItsPicturesAndTexts) {
  for (const WeekendEventTheme& theme : WeekendEventThemeManager::GetThemes()) {
    for (const auto sprite : {theme.iconSprite, theme.backgroundSprite, theme.headerSprite}) {
      EXPECT_TRUE(TryLoadSprite(sprite)) << sprite;
    }
    for (const char* ending : {"HeaderText", "BottomInfo1Text", "StartedNotificationHeaderText",
                               "StartedNotificationInfoText", "LastHoursNotificationHeaderText"}) {
      EXPECT_TRUE(DevadLocalization::HasText(theme.TextKey(ending))) << theme.TextKey(ending);
    }
  }
}

}  // namespace

}  // namespace loramel
