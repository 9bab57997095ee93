/*
 * Drives the ad service against a simulated host whose answers, clock and network the tests
 * control. A typical test fixes the player level, starts the service through StartAt, then looks
 * at the events it fires, the cards on screen and the values left in Prefs. Remote settings go in
 * from the constructor, before the service exists, so a test that needs other host behaviour at
 * start must set it before calling StartAt. Time passes only in the simulation, which is why waits
 * of minutes cost little.
 */
#include "payloads/level.h"
#include "platform/ads/mediation_manager.h"
#include "support/platform_fixture.h"

namespace loramel {
namespace {

using namespace testing;

class AdsTest : public PlatformFixture {
 protected:
  // The first levels are kept apart so that one format can be tested without the others. The tests
  // at levels 3 and 4 show that a rewarded_first_level of 5 already admits level 4.
  AdsTest() {
    SetRemote(RC::ad_parameters_v2, R"({"banner_first_level": 10, "interstitial_first_level": 20,
      "rewarded_first_level": 5, "background_interstitial_active": 1, "background_interstitial_timer": 100,
      "level_end_interstitial_max_threshold": 120, "level_end_interstitial_min_threshold": 30,
      "level_end_interstitial_level_interval": 10})");
    SetRemote(RC::interstitial_interval_logic_parameter, "0");
  }

  // The level has to be in Prefs before the service is registered, because a later change reaches
  // the ad formats only through InitializeAdFormats. The short wait lets the start finish.
  MediationManager& StartAt(int level) {
    Prefs::SetInt(PLAYER_LEVEL, level);
    auto& ads = RegisterService<MediationManager>();
    Wait(0.2f);
    return ads;
  }
  // A card that was not created and one that exists but is inactive both count as hidden.
  bool IsBannerShown() const { return FindOnCard("BannerCard") && FindOnCard("BannerCard")->IsActiveSelf(); }
  // Closes it again.
  bool ShowsInterstitial() {
    // Gives the card time to appear. Without one the method returns before the tap, so asking when
    // nothing is shown is harmless.
    Wait(0.1f);
    if (!FindOnCard("InterstitialCard")) return false;
    TapOnCard("continueButton");
    return true;
  }
  void WatchVideo(MediationManager& ads) {
    ads.ShowRewardedVideo([this] { ++rewards; }, RewardVideoSourceType::SPINWHEEL);
  }

  int rewards = 0;
};

TEST_F(AdsTest, AnAbandonedCardPaysNothingAndAWatchedOnePaysOnce) {
  auto& ads = StartAt(4);
  auto& closedEarly = Record<RewardedVideoClosedEarlyEvent>();
  auto& claims = Record<RewardedPrizeClaimEvent>();
  WatchVideo(ads);
  // Four seconds is too short for the reward, while the five used below are enough. Game time
  // stands still behind the card, yet the card itself goes on counting.
  Wait(4);
  EXPECT_EQ(Time::Scale(), 0);
  TapOnCard("closeButton");
  // A payout that merely came late would show up during this wait.
  Wait(5);
  EXPECT_EQ(rewards, 0);
  EXPECT_THAT(closedEarly, SizeIs(1));

  // Once the video has run its time, closing pays just as collecting does.
  for (const char* button : {"collectButton", "closeButton"}) {
    WatchVideo(ads);
    Wait(5);
    TapOnCard(button);
  }
  EXPECT_EQ(rewards, 2);
  EXPECT_THAT(claims, SizeIs(2));
  EXPECT_THAT(closedEarly, SizeIs(1));
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AdsTest, SaysWhyThereIsNoVideoAndRetriesMoreAndMoreSlowly) {
  auto& failures = Record<RewardedVideoFailEvent>();
  // Set before the start so that the very first load fails too.
  host.links.ads.Set(State::FAILING);
  auto& ads = StartAt(3);
  host.GetDevice().isOnline = false;
  WatchVideo(ads);
  Prefs::SetInt(PLAYER_LEVEL, 4);
  // Level 3 is too low for videos, so the first refusal says none is available. Once the formats
  // are set up again at level 4, the missing connection becomes the reason.
  ads.InitializeAdFormats();
  WatchVideo(ads);
  EXPECT_THAT(failures, ElementsAre(FieldsAre("noRewardedAvailableText"), FieldsAre("noConnectionPopupHeaderText")));

  std::vector<int> seconds;
  const double start = Time::Now();
  host.ads->Signals(AdFormat::REWARDED).loadFailed.Subscribe(*this, [&] {
    seconds.push_back(int(Time::Now() - start));
  });
  Wait(195);
  // The pauses between failures are 2, 4, 8, 16, 32 and 64 seconds, then 64 again, so the doubling
  // stops there. The next failure would fall at 254, after the wait of 195.
  EXPECT_THAT(seconds, ElementsAre(0, 2, 6, 14, 30, 62, 126, 190));
}

TEST_F(AdsTest, AVideoThatFailsToAppearCountsAsClosedEarly) {
  auto& ads = StartAt(4);
  auto& closedEarly = Record<RewardedVideoClosedEarlyEvent>();
  // The host starts failing only after a normal start, so it is the showing that goes wrong.
  host.links.ads.Set(State::FAILING);
  WatchVideo(ads);
  Wait(0.1f);
  EXPECT_THAT(closedEarly, SizeIs(1));
  EXPECT_EQ(rewards, 0);
}

TEST_F(AdsTest, TheBannerShowsFromItsLevelAndFollowsTheWindow) {
  auto& ads = StartAt(9);
  auto& shown = Record<BannerShownEvent>();
  ads.ShowBanner(true);
  EXPECT_FALSE(IsBannerShown());
  Prefs::SetInt(PLAYER_LEVEL, 10);
  ads.ShowBanner(true);
  EXPECT_TRUE(IsBannerShown());
  engine.scene.SetViewport({1500, 2000});
  // One event comes from the call at level 10 and one from the resize. The refused call at level 9
  // adds none.
  ASSERT_THAT(shown, SizeIs(2));
  for (const BannerShownEvent& event : shown)
    EXPECT_GT(event.bannerAreaRect.Height(), FindOnCard("BannerCard")->Height());
  ads.HideBanner(true);
  EXPECT_FALSE(IsBannerShown());
}

TEST_F(AdsTest, NoAdsLeavesOnlyTheVideos) {
  auto& ads = StartAt(30);
  // Level 30 is past every first level, so only this flag can hold the banner and the interstitial
  // back.
  Prefs::SetBool(NO_AD, true);
  ads.ShowBanner(true);
  ads.ShowLevelEndInterstitial();
  EXPECT_FALSE(IsBannerShown());
  EXPECT_FALSE(ShowsInterstitial());
  EXPECT_TRUE(ads.IsRewardedVideoReady());
}

TEST_F(AdsTest, LevelEndInterstitialsKeepTheirInterval) {
  auto& ads = StartAt(20);
  // At level 25 a level end after 68 seconds is refused, and one 2 seconds later is accepted. The
  // refusal therefore must not restart the interval.
  const std::tuple<int, float, bool> levelEnds[] = {{20, 0, false}, {21, 0, true}, {25, 68, false}, {25, 2, true}};
  for (const auto& [level, secondsPlayed, shows] : levelEnds) {
    Prefs::SetInt(PLAYER_LEVEL, level);
    Wait(secondsPlayed);
    ads.ShowLevelEndInterstitial();
    EXPECT_EQ(ShowsInterstitial(), shows) << level << " after " << secondsPlayed;
  }
  EXPECT_EQ(Prefs::GetInt(INTERSTITIAL_COUNT_KEY), 2);
}

TEST_F(AdsTest, TheIntervalFollowsLevelsOrPlayedDays) {
  Prefs::SetInt(PLAYER_LEVEL, 40);
  EXPECT_EQ(InterstitialIntervalManager::LevelEndThreshold(20), 30);
  Prefs::SetInt(PLAYED_DAY_COUNT, 5);
  // On played day 5 the entry for day 3 applies, being the highest one reached, so the result is
  // 45. When no day is reached, or the value is negative, the result is 60.
  const std::pair<const char*, float> cases[] = {
      {R"({"7": 30, "3": 45, "1": 90})", 45}, {R"({"7": 30})", 60}, {R"({"1": -5})", 60}};
  for (const auto& [thresholds, seconds] : cases) {
    SetRemote(RC::interstitial_played_day_threshold_parameter,
              fmt::format(R"({{"isActive": 1, "thresholds": {}}})", thresholds));
    EXPECT_EQ(InterstitialIntervalManager::LevelEndThreshold(20), seconds) << thresholds;
  }
}

TEST_F(AdsTest, TheStoredIntervalCountsOnlyFromTheFirstLevelStart) {
  SetRemote(RC::interstitial_interval_logic_parameter, "1");
  Prefs::SetFloat(LAST_INTERSTITIAL_TIMER, 7);
  StartAt(21);
  // These five seconds come before any level start and must not count: 7 stored plus 3 played
  // gives 10, not 15. The second level start must not begin the count afresh either.
  Wait(5);
  Fire<LevelStartEvent>();
  Fire<LevelStartEvent>();
  Wait(3);
  Service<GameLoop>().OnApplicationQuit();
  EXPECT_NEAR(Prefs::GetFloat(LAST_INTERSTITIAL_TIMER), 10, 0.1);
}

TEST_F(AdsTest, ALongAbsenceEndsInAnInterstitial) {
  StartAt(21);
  // The timer is set to 100 seconds and has to be exceeded, so an absence of exactly 100 shows
  // nothing.
  for (const int away : {100, 101}) {
    Service<GameLoop>().OnApplicationFocus(false);
    clock.Advance(std::chrono::seconds(away));
    Service<GameLoop>().OnApplicationFocus(true);
    EXPECT_EQ(ShowsInterstitial(), away > 100);
  }
}

TEST_F(AdsTest, ALateConsentHoldsUpTheStartForFifteenSecondsAndStillCounts) {
  // The answer comes after 20 seconds, but the service stops waiting at 15. The request is thus in
  // flight at about 14 seconds and over at 16, and the late answer is still stored by 21.
  host.links.consent.Set(State::WORKING, 20);
  host.GetAds().consentAnswer = ConsentStatus::REQUIRED;
  auto& ads = StartAt(10);
  Wait(14);
  EXPECT_TRUE(ads.IsConsentRequestInFlight());
  Wait(2);
  EXPECT_FALSE(ads.IsConsentRequestInFlight());
  EXPECT_FALSE(ads.IsRewardedVideoReady());
  Wait(5);
  EXPECT_EQ(Prefs::GetString(GDPR_STATUS), "REQUIRED");
  EXPECT_TRUE(ads.IsRewardedVideoReady());
}

TEST_F(AdsTest, SumsRevenueInCents) {
  auto& paid = Record<OnAdRevenueEvent>();
  auto& ads = StartAt(10);
  ads.ShowBanner(false);
  host.GetAds().revenuePerImpression = 0.25;
  WatchVideo(ads);
  Wait(0.1f);
  // A quarter per impression is reported as 25, in the event and in the stored total alike. The
  // banner shown beforehand adds no event.
  EXPECT_THAT(paid, ElementsAre(FieldsAre(10, _, 25, RewardVideoSourceType::SPINWHEEL)));
  EXPECT_EQ(Prefs::GetFloat(AD_TOTAL_REVENUE), 25);
}

}  // namespace
}  // namespace loramel
