/*
 * Fires game events and reads back what the analytics services wrote to their journals in the test
 * folder. Start fixes the sampling roll, registers the services and empties the analytics journal,
 * so events must be fired after it and remote percentages set before it. Attribution goes to a
 * journal of its own, which Events can read as well. The last tests leave the journals aside and
 * check how long parameters are split and when the A/B switches turn on.
 */
#include "payloads/economy.h"
#include "payloads/level.h"
#include "payloads/platform.h"
#include "platform/ab_switches.h"
#include "platform/analytics/analytics_event_listener.h"
#include "platform/analytics/analytics_platform.h"
#include "platform/analytics/event_sampling_service.h"
#include "platform/analytics/level_parameters.h"
#include "support/platform_fixture.h"

namespace loramel {
namespace {

using namespace testing;

class AnalyticsTest : public PlatformFixture {
 protected:
  void Start() {
    // The roll is fixed before the sampling service is registered, so that a percentage of 50 or
    // 49 decides whether an event passes.
    Prefs::SetInt(EVENT_SAMPLING_USER_VALUE, 50);
    RegisterService<EventSamplingService>();
    RegisterService<AnalyticsPlatform>();
    RegisterService<AnalyticsEventListener>();
    Wait(0.1f);
    // Drops what the start itself logged, so that index 0 is the first event a test fires.
    std::filesystem::remove(folder.Path() / "analytics.jsonl");
  }

  std::vector<std::string> Events(std::string_view journal = "analytics.jsonl") const {
    std::vector<std::string> names;
    for (const Json& entry : ReadJournal(journal)) {
      // Journal lines without an event name are skipped.
      if (entry.contains("event")) names.push_back(entry["event"]);
    }
    return names;
  }

  const std::shared_ptr<LevelStatisticSaveData> statistics = std::make_shared<LevelStatisticSaveData>(
      LevelStatisticSaveData{"10", 41.5f, 2, {{"2", 12.4f}, {"0", 30.5f}}, {7.6f}, {{"h", 20}}});
};

TEST_F(AnalyticsTest, ACompletedLevelLeavesItsNineParametersAndItsMilestones) {
  Start();
  Prefs::SetInt(PLAYER_LEVEL, 10);
  Fire(LevelCompletedEvent{statistics, ProgressMode::DEFAULT, LevelType::HINT_ATTACK});
  // Halves go to the even neighbour: 41.5 becomes 42 but 30.5 becomes 30. The rest round as usual,
  // 12.4 to 12 and 7.6 to 8.
  EXPECT_EQ(ReadJournal("analytics.jsonl").at(0)["parameters"].dump(),
            R"({"level":"10","time_spent":"42","word_fail_count":"2","found_words":"2-12,0-30","extra_words":"8",)"
            R"("button_presses":"h-20","is_legendary":"false","loop":"false","level_type":"hint_attack"})");

  Prefs::SetInt(LEGENDARY_PLAYER_LEVEL, 4);
  Fire(LevelCompletedEvent{statistics, ProgressMode::LEGENDARY});
  // Legendary level 4 with ordinary level 10 is reported as 13, which is 10 + 4 - 1. It adds no
  // milestone to either journal.
  EXPECT_EQ(ReadJournal("analytics.jsonl").back()["parameters"]["level"], "13");
  EXPECT_THAT(Events(), ElementsAre("level_completed", "level_reached_10", "level_completed"));
  EXPECT_THAT(Events("attribution.jsonl"), ElementsAre("level_10"));
}

TEST_F(AnalyticsTest, SamplesByTheInstallsRollAndKeepsItsPercentagesThroughABadValue) {
  // With a roll of 50, a percentage of 50 lets the event through and 49 does not. The entry that
  // is no number must not spoil its neighbours.
  SetRemote(RC::event_sampling_parameter, R"({"currency_changed": 50, "level_started": 49, "other": "x"})");
  Start();
  // Broken JSON arrives with the next fetch, and the percentages read earlier have to stay in
  // force.
  SetRemote(RC::event_sampling_parameter, "{");
  CompleteFetch();
  Fire(CurrencyChangedEvent{});
  Fire(LevelStartedEvent{statistics});
  EXPECT_THAT(Events(), ElementsAre("currency_changed"));
}

TEST_F(AnalyticsTest, TracksOnlyTheHighestRevenueMilestonePassed) {
  Start();
  // A total of 75 reports only revenue_60, 76 passes nothing new, and 100.5 reports revenue_100.
  for (const float total : {10.0f, 75.0f, 76.0f, 100.5f}) Fire(OnAdRevenueEvent{.totalRevenue = total});
  EXPECT_THAT(Events("attribution.jsonl"), ElementsAre("revenue_60", "revenue_100"));
}

TEST_F(AnalyticsTest, ReportsTheCampaignOnce) {
  Start();
  for (int scene = 0; scene < 3; ++scene) {
    Fire<AttributionCampaignEvent>();
    // The first two events fall in the same frame and the third in a later one, so both kinds of
    // repeat are covered.
    if (scene > 0) Step();
  }
  EXPECT_THAT(Events(), SizeIs(1));
}

TEST_F(AnalyticsTest, APlatformThatNeverAnswersIsGivenUpOn) {
  auto& initialized = Record<AnalyticsPlatformInitializedEvent>();
  host.links.analytics.Set(State::SILENT);
  Start();
  // Long enough for the service to stop waiting. It still announces itself once, and events fired
  // afterwards are dropped.
  Wait(6);
  Fire(LevelStartedEvent{statistics});
  EXPECT_THAT(initialized, SizeIs(1));
  EXPECT_THAT(Events(), IsEmpty());
}

TEST(EventLoggerTest, CutsLongValuesByCharacter) {
  // The letter takes two bytes in UTF-8, so a cut made by bytes would give other lengths.
  const auto text = [](int length) { return ReplaceAll(std::string(length, 'x'), "x", "я"); };
  // A value of 99 characters stays whole and comes first. One of 250 is split into 100, 100 and
  // 50, and one of exactly 100 stays in one piece but gets a numbered key.
  EXPECT_THAT(ControlEventParamLengths({{"a", text(250)}, {"b", text(100)}, {"c", text(99)}}),
              ElementsAre(Pair("c", text(99)), Pair("a", text(100)), Pair("a1", text(100)), Pair("a2", text(50)),
                          Pair("b0", text(100))));
  EventParameters campaign;
  AddCampaignParameter(campaign, "k", text(200));
  // Campaign pieces hold 90 characters, and each key ends in the position of its first character,
  // counted from 1.
  EXPECT_THAT(campaign, ElementsAre(Pair("k1", text(90)), Pair("k91", text(90)), Pair("k181", text(20))));
}

using AbSwitchesTest = CoreFixture;

TEST_F(AbSwitchesTest, AreOnOnlyForAWellFormedOne) {
  GameplayFontConfig font;
  for (const std::string value : {"1", "yes", "2", ""}) {
    SetRemote(RC::board_orientation_ab_parameter, value);
    // The value goes in without quotes, so "yes" makes the whole JSON invalid, while 2 is valid
    // JSON but not an accepted setting.
    SetRemote(RC::gameplay_font_key, fmt::format(R"({{"isActive": {}}})", value));
    CompleteFetch();
    // The layout is settled at a level start, so this has to follow the fetch.
    BoardOrientationABManager::ControlABOnLevelStart();
    EXPECT_EQ(font.IsMediumFontActive(), value == "1");
    EXPECT_EQ(BoardOrientationABManager::IsVerticalLayout(), value == "1");
    EXPECT_FALSE(BoardOrientationABManager::IsVerticalForNormalMode(GameMode::DAILY));
  }
}

}  // namespace
}  // namespace loramel
