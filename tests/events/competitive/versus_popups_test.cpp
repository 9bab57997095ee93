/*
 * Plays the duel's popups in the main scene: a test opens one, lets frames pass, taps nodes by
 * name, then checks texts, bar widths, recorded sounds, reward grants and the stored match. Remote
 * parameters are fetched before the popup manager receives the scene. Results need a match that
 * was joined and has run out, which EndMatch prepares; the progress popup's fixture joins its
 * match in the constructor. Both popups compare the scores with those last seen, so what is stored
 * before opening decides whether the bars move.
 */
#include "core/localization/devad_localization.h"
#include "core/popups/popup_manager.h"
#include "core/services/event_bus.h"
#include "events/competitive/bots/bot_nickname_service.h"
#include "events/competitive/versus/popups/versus_main_popup.h"
#include "events/competitive/versus/popups/versus_progress_popup.h"
#include "events/competitive/versus/versus_event_manager.h"
#include "payloads/competitive.h"
#include "payloads/feedback.h"
#include "payloads/menu.h"
#include "popups/rewards/box_claim_panel.h"
#include "support/live_event_fixture.h"

namespace loramel {
namespace {

using namespace testing;

// The duel's popups over the real main scene and the real rules. The game clock runs along with the frames.
class VersusPopupsTest : public LiveEventFixture {
 protected:
  VersusPopupsTest() {
    SetRemote(RC::versus_event_parameters, R"({"isActive":1})");
    CompleteFetch();
    popups.InitializeProperties(GlobalComponentHolder(Instantiate("Scenes/MainScene", Stage())));
  }

  void Play(float seconds) { Wait(seconds); }
  void TapNode(std::string_view name) {
    Node* node = Stage().Find(name);
    // A failed assertion leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(node) << name;
    // The tap goes to a point on the screen, not to the button, so it also shows whether the node
    // takes touches there.
    Tap(node->WorldCenter());
  }
  std::string TextOf(std::string_view name) const { return Stage().Find(name)->Get<Text>()->GetPlainText(); }
  float WidthOf(std::string_view name) const { return Stage().Find(name)->Width(); }

  // A match whose time is over, with these scores, as the menu finds it after a level.
  void EndMatch(int userScore, int botWordsPerLevel) {
    duel.JoinMatch();
    Prefs::SetInt(VERSUS_CHEAT_BOT_WORDS_PER_LEVEL, botWordsPerLevel);
    // One minute more than the 30 minutes of a match, so the time is over whatever the frames add.
    clock.Advance(std::chrono::minutes(31));
    Prefs::SetInt(VERSUS_USER_SCORE, userScore);
    Fire<VersusEventFinishEvent>();
  }
  void OpenResult() { OpenPopup<VersusMainPopup>(VersusResultProperties()); }

  std::vector<SoundType> Sounds() const {
    std::vector<SoundType> types;
    for (const VersusSoundEvent& sound : sounds) types.push_back(sound.soundType);
    return types;
  }

  BotNicknameService& nicknames = RegisterService<BotNicknameService>();
  PopupManager& popups = RegisterService<PopupManager>();
  VersusEventManager& duel = RegisterService<VersusEventManager>();
  // Keeps filling while the test runs, so Sounds() gives the kinds heard up to that moment, in
  // order.
  std::vector<VersusSoundEvent>& sounds = Record<VersusSoundEvent>();
};

TEST_F(VersusPopupsTest, BarsShareTheirTrackByTheScores) {
  struct Case {
    int user, bot;
    float mainPlayer, mainOpponent, progressPlayer, progressOpponent;
  };
  // The main bars share 1000 and keep at least 105 each, which leaves 790 to divide: at 3:1 the
  // player gets 105 + 0.75 * 790 = 697.5. The progress bars share 1005 with a minimum of 215, so
  // the same score gives 215 + 0.75 * 575 = 646.25. With no score on either side the track is
  // halved.
  for (const Case& c : {Case{0, 0, 500, 500, 502.5f, 502.5f}, Case{3, 1, 697.5f, 302.5f, 646.25f, 358.75f},
                        Case{5, 0, 895, 105, 790, 215}, Case{0, 7, 105, 895, 215, 790},
                        // The opponent's score stops at the largest int: the sum is past it.
                        Case{16, INT_MAX, 105, 895, 215, 790}, Case{INT_MAX, INT_MAX, 500, 500, 502.5f, 502.5f}}) {
    const auto [mainPlayer, mainOpponent] = VersusMainPopup::BarWidths(VersusMainPopup::Ratio(c.user, c.bot));
    const auto [progressPlayer, progressOpponent] = VersusProgressPopup::BarWidths(c.user, c.bot);
    EXPECT_FLOAT_EQ(mainPlayer, c.mainPlayer) << c.user << ":" << c.bot;
    EXPECT_FLOAT_EQ(mainOpponent, c.mainOpponent) << c.user << ":" << c.bot;
    EXPECT_FLOAT_EQ(progressPlayer, c.progressPlayer) << c.user << ":" << c.bot;
    EXPECT_FLOAT_EQ(progressOpponent, c.progressOpponent) << c.user << ":" << c.bot;
  }
}

TEST_F(VersusPopupsTest, TheMatchClockStartsAgainWhenTheJoinShowHasEnded) {
  OpenPopup<VersusMainPopup>(VersusInviteProperties());
  Play(0.5f);
  EXPECT_EQ(TextOf("joinButton/label"), "Start");
  TapNode("joinButton");
  ASSERT_TRUE(duel.HasMatch()) << "the opponent exists as soon as the player joins";
  EXPECT_EQ(Sounds(), std::vector<SoundType>{});

  // The reel stops about 6.6 s after the tap: at 6.5 s the name is still dots, at 6.7 s it is the
  // opponent's.
  Play(6.5f);
  EXPECT_EQ(TextOf("botNameText"), "....");
  Play(0.2f);
  EXPECT_EQ(TextOf("botNameText"), duel.GetCurrentBot()->userName);

  // Now 8.9 s after the tap, and the match clock has been running since the join. The show ends at
  // 9 s and starts it again, so at 9.1 s only 0.1 s is gone.
  Play(2.2f);
  EXPECT_NEAR(duel.GetTimeRemaining().TotalSeconds(), 30 * 60 - 8.9, 0.1);
  Play(0.2f);
  EXPECT_NEAR(duel.GetTimeRemaining().TotalSeconds(), 30 * 60 - 0.1, 0.1)
      << "the full length counts from the show's end";
  Play(0.3f);
  EXPECT_FALSE(popups.IsPopupOpened<VersusMainPopup>());
}

TEST_F(VersusPopupsTest, ThePrizeTellsWhatItHoldsAndTheNextTouchPutsItAway) {
  auto& clicks = Record<ButtonClickSoundEvent>();
  OpenPopup<VersusMainPopup>(VersusInviteProperties());
  Play(0.5f);
  // The balloon belongs to the popup's own nodes, so one reference serves for both its showing and
  // its hiding.
  const Node& balloon = *Stage().Find("giftBoxItem/rewardBalloon");
  TapNode("giftBoxButton");
  Play(0.3f);
  EXPECT_TRUE(balloon.IsActiveSelf());
  EXPECT_THAT(clicks, SizeIs(1));
  EXPECT_GT(balloon.WorldCenter().y, Stage().Find("giftBoxText")->WorldCenter().y + 200) << "above the gift";

  // A touch well away from the gift. It closes the balloon and clicks once more, but starts no
  // match.
  Tap({0, -900});
  Play(0.4f);
  EXPECT_FALSE(balloon.IsActiveSelf());
  EXPECT_THAT(clicks, SizeIs(2));
  EXPECT_FALSE(duel.HasMatch());
}

TEST_F(VersusPopupsTest, SkippingSilencesTheInvitationForTheDay) {
  OpenPopup<VersusMainPopup>(VersusInviteProperties());
  Play(0.5f);
  TapNode("skipButton");
  Play(0.5f);
  EXPECT_FALSE(popups.IsAnyPopupOpened());
  EXPECT_FALSE(duel.HasMatch());
  // The skip is remembered in the duel, not in the popup, and it also holds back the invitation
  // push.
  EXPECT_TRUE(duel.IsInviteSkippedToday());
  EXPECT_FALSE(duel.IsInvitePushAvailable());
}

TEST_F(VersusPopupsTest, AWonResultPaysAsItOpensAndKeepsItsOwnOpponent) {
  EndMatch(500, 1);
  // A copy, because opening the result clears the match, while the popup must go on showing this
  // opponent.
  const VersusBotData opponent = *duel.GetCurrentBot();
  OpenResult();
  // Asserted, since the next line reads the first grant and would go out of bounds on an empty
  // list.
  ASSERT_THAT(grants, SizeIs(1)) << "paid before any tap";
  EXPECT_EQ(grants[0].rewardInfo.rewards, (Rewards{{ItemType::COIN, 50}}));
  EXPECT_FALSE(duel.HasMatch());

  Play(0.3f);
  EXPECT_THAT(Sounds(), ElementsAre(SoundType::PVP_BAR_INCREASE)) << "the bars fill from what was last seen";
  // With bars to fill, the victory sound comes after the fill has begun, within the first second.
  Play(0.7f);
  EXPECT_THAT(Sounds(), Contains(SoundType::PVP_VICTORY));
  Play(3);
  EXPECT_EQ(TextOf("botNameText"), opponent.userName);
  EXPECT_EQ(TextOf("userScoreText"), "500");
  EXPECT_GT(WidthOf("playerProgressBar"), WidthOf("opponentProgressBar"));
  EXPECT_EQ(TextOf("headlineText"), "You Win!");

  TapNode("claimButton");
  Play(0.5f);
  EXPECT_TRUE(popups.IsPopupOpened<BoxClaimPanel>());
  // Closing the claim panel brings the popup underneath back to an invitation, with the opponent's
  // name as dots again.
  popups.ClosePopup<BoxClaimPanel>();
  Play(1.5f);
  EXPECT_EQ(TextOf("joinButton/label"), "Duel Again");
  EXPECT_EQ(TextOf("botNameText"), "....");
  // The claim tap only shows the reward. A second grant here would mean that the player was paid
  // twice.
  EXPECT_THAT(grants, SizeIs(1));

  TapNode("joinButton");
  EXPECT_TRUE(duel.IsMatchRunning()) << "a new match at once";
}

// The timer hangs on the paper's lower edge, and the text above it must be read whole, in every language.
TEST_F(VersusPopupsTest, TheBodyTextStaysReadableAndClearOfTheTimer) {
  constexpr float SMALLEST_READABLE_SIZE = 40;
  // Looks the nodes up at each call, because the popup is opened anew for each language.
  const auto expectClear = [&](std::string_view when) {
    const Text& body = *Stage().Find("bottomInfoText")->Get<Text>();
    const Rect timer = Stage().Find("mainBg/timer")->WorldBounds();
    float lowestInk = INFINITY;
    for (const TextCharacter& character : body.GetCharacters()) {
      // World y grows upwards, so the smallest y is the lowest ink. Characters that draw nothing
      // are passed over, as their boxes would not show on the paper.
      if (character.isVisible) lowestInk = std::min(lowestInk, body.GetNode().ToWorld(character.bounds.min).y);
    }
    EXPECT_TRUE(body.Fits()) << when << ": " << body.GetPlainText();
    EXPECT_GE(body.GetFontSize(), SMALLEST_READABLE_SIZE) << when;
    // The timer's upper edge is its max.y; all the visible text has to end above it.
    EXPECT_GT(lowestInk, timer.max.y) << when << ": " << body.GetPlainText();
  };
  for (const DevadLanguage language :
       {DevadLanguage::TURKISH, DevadLanguage::ENGLISH, DevadLanguage::SPANISH, DevadLanguage::RUSSIAN,
        DevadLanguage::PORTUGUESE, DevadLanguage::PORTUGUESE_BRAZIL}) {
    // Set before opening, so that the popup writes its texts in this language.
    DevadLocalization::SetLanguage(language);
    OpenPopup<VersusMainPopup>(VersusInviteProperties());
    Play(0.5f);
    expectClear(fmt::format("invitation in {}", DevadLocalization::GetLanguageCode()));
    popups.ClosePopup<VersusMainPopup>();
    Play(0.5f);
  }
  // The loop's last language, Brazilian Portuguese, is still set, so the result text is measured
  // in it.
  EndMatch(500, 1);
  OpenResult();
  Play(4);
  expectClear("result");
}

// A name that is wider than its box grows towards the "VS", and beyond that ends in an ellipsis rather than shrink
// below the opponent's name, which would make it unreadable in a small window. Either way it stays on its own side of
// the arena, clear of its rounded corner and of the "VS" between the two players.
TEST_F(VersusPopupsTest, ThePlayersNameStaysOnItsSideOfTheArena) {
  constexpr float CORNER_ROOM = 20;
  constexpr float GAP_TO_VS = 40;
  const auto inkOf = [](const Text& text) {
    // Starts inside out, so the first visible character sets all four edges.
    Rect ink{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const TextCharacter& character : text.GetCharacters()) {
      if (!character.isVisible) continue;
      ink = {glm::min(ink.min, text.GetNode().ToWorld(character.bounds.min)),
             glm::max(ink.max, text.GetNode().ToWorld(character.bounds.max))};
    }
    return ink;
  };
  // Whether each shows whole.
  const std::pair<std::string, bool> names[] = {{"Maximilianowol", true},
                                                {"WWWWWWWWWWWWWW", false},
                                                {"ЩЩЩЩЩЩЩЩЩЩЩЩЩЩ", false},
                                                {"😀😀😀😀😀😀😀😀😀😀😀😀😀😀", false},
                                                {"👩‍👩‍👧‍👦👩‍👩‍👧‍👦", true},
                                                {"Z̴̢a̷l̸g̵o̶ö̃", true},
                                                {"Maximiliano Wolfgang Amadeus Xavier", false}};
  // The limit is drawn width, not the count of code points: the two joined family emoji and the
  // letters with stacked marks show whole, while fourteen wide letters do not.
  for (const auto& [name, whole] : names) {
    // Stored before opening, as the popup shows the profile name it finds then.
    Prefs::SetString(PROFILE_NAME, name);
    OpenPopup<VersusMainPopup>(VersusInviteProperties());
    Play(0.5f);
    const Text& text = *Stage().Find("userNameText")->Get<Text>();
    const Rect arena = Stage().Find("mainBg/arena")->WorldBounds();
    // Measures the drawn letters of the "VS", not its label's box, which may be wider than they
    // are.
    const Rect versus = inkOf(*Stage().Find("infoTextSmall/label")->Get<Text>());
    const Rect ink = inkOf(text);
    EXPECT_EQ(text.Fits(), whole) << name << " at " << text.GetFontSize();
    // The opponent's name sets the floor for shrinking; a longer name must be cut instead.
    EXPECT_GE(text.GetFontSize(), Stage().Find("botNameText")->Get<Text>()->GetFontSize()) << name;
    EXPECT_GE(ink.min.x, arena.min.x + CORNER_ROOM) << name;
    EXPECT_LE(ink.max.x, versus.min.x - GAP_TO_VS) << name;
    EXPECT_GE(ink.min.y, arena.min.y) << name;
    popups.ClosePopup<VersusMainPopup>();
    Play(0.5f);
  }
}

TEST_F(VersusPopupsTest, ALostResultClosesOnContinueOnceTheDuelIsSwitchedOff) {
  EndMatch(0, 5);
  // Marks the final scores as already seen. It has to happen after the match has ended and before
  // the result opens, or the bars would have something to fill.
  Prefs::SetInt(VERSUS_LAST_SEEN_USER_SCORE, duel.GetUserScore());
  Prefs::SetInt(VERSUS_LAST_SEEN_BOT_SCORE, duel.GetBotScore());
  // Switched off only after the match is over: the result is still shown, but its button closes
  // the popup instead of leading to another duel.
  SetRemote(RC::versus_event_parameters, R"({"isActive":0})");
  CompleteFetch();
  OpenResult();
  EXPECT_THAT(grants, IsEmpty());
  EXPECT_FALSE(duel.HasMatch());

  Play(4);
  EXPECT_THAT(Sounds(), Not(Contains(SoundType::PVP_BAR_INCREASE))) << "nothing changed since the last look";
  EXPECT_THAT(Sounds(), Contains(SoundType::PVP_DEFEAT));
  EXPECT_EQ(TextOf("claimButton/label"), "Continue");
  TapNode("claimButton");
  Play(0.5f);
  EXPECT_FALSE(popups.IsAnyPopupOpened());
}

TEST_F(VersusPopupsTest, AWinThatWasSeenAlreadyCheersSoonerAndSkipsTheFill) {
  EndMatch(500, 1);
  Prefs::SetInt(VERSUS_LAST_SEEN_USER_SCORE, duel.GetUserScore());
  Prefs::SetInt(VERSUS_LAST_SEEN_BOT_SCORE, duel.GetBotScore());
  OpenResult();
  // Without a fill the cheer is due between 0.35 s and 0.45 s after opening.
  Play(0.35f);
  EXPECT_THAT(Sounds(), Not(Contains(SoundType::PVP_VICTORY)));
  Play(0.1f);
  EXPECT_THAT(Sounds(), Contains(SoundType::PVP_VICTORY));
  EXPECT_THAT(Sounds(), Not(Contains(SoundType::PVP_BAR_INCREASE)));
}

// The opponent's score stops at the largest int, which the fills must reach and show whole.
TEST_F(VersusPopupsTest, TheLargestScoreFillsTheResultWhole) {
  // The bot's score is derived from words per level and elapsed time, so the largest value per
  // level drives it to the cap.
  EndMatch(16, INT_MAX);
  ASSERT_EQ(duel.GetBotScore(), INT_MAX);
  OpenResult();
  Play(4);
  EXPECT_EQ(TextOf("botScoreText"), "2147483647");
  // The widest a main bar gets, 1000 - 105: the player's 16 is too small a share to change it.
  EXPECT_FLOAT_EQ(WidthOf("opponentProgressBar"), 895);
}

class VersusProgressPopupTest : public VersusPopupsTest {
 protected:
  VersusProgressPopupTest() {
    // Set before the join, so the whole match runs at this pace.
    Prefs::SetInt(VERSUS_CHEAT_BOT_WORDS_PER_LEVEL, 2);
    duel.JoinMatch();
  }

  VersusProgressPopup& Open(bool autoPlay) {
    OpenPopup<VersusProgressPopup>({.autoPlay = autoPlay});
    return *popups.GetPopup<VersusProgressPopup>();
  }
};

TEST_F(VersusProgressPopupTest, TheBarsMoveOnlyWhenTheScoresHaveChangedSinceTheLastLook) {
  Prefs::SetInt(VERSUS_USER_SCORE, 4);
  VersusProgressPopup& popup = Open(false);
  // The popup starts from the scores last seen, here 0:0, yet stores the new ones at once: the
  // stored 4 is there before a single frame has played.
  EXPECT_EQ(popup.DisplayedScores(), std::pair(0, 0));
  EXPECT_EQ(duel.GetLastSeenUserScore(), 4);
  Play(1.2f);
  EXPECT_THAT(Sounds(), ElementsAre(SoundType::PVP_BAR_INCREASE));
  EXPECT_EQ(popup.DisplayedScores(), std::pair(4, 0));
  // At 4:0 the player's bar is at its widest, 1005 - 215.
  EXPECT_FLOAT_EQ(WidthOf("playerProgressBar"), 790);
  EXPECT_TRUE(popups.IsPopupOpened<VersusProgressPopup>()) << "opened by hand, it stays";

  TapNode("wholeScreenButton");
  Play(1);
  EXPECT_FALSE(popups.IsAnyPopupOpened());
  // The second opening starts from the stored 4:0, so the bars stay put and the count of sounds
  // remains at one.
  VersusProgressPopup& again = Open(false);
  Play(1.2f);
  EXPECT_THAT(Sounds(), SizeIs(1));
  EXPECT_EQ(again.DisplayedScores(), std::pair(4, 0));
}

TEST_F(VersusProgressPopupTest, TheLargestScoreFillsTheBarsWhole) {
  Prefs::SetInt(VERSUS_CHEAT_BOT_WORDS_PER_LEVEL, INT_MAX);
  // The opponent has no words at the start of a match; it takes some minutes for the score to
  // reach the cap.
  clock.Advance(std::chrono::minutes(5));
  Prefs::SetInt(VERSUS_USER_SCORE, 16);
  ASSERT_EQ(duel.GetBotScore(), INT_MAX);
  VersusProgressPopup& popup = Open(false);
  Play(1.2f);
  EXPECT_EQ(popup.DisplayedScores(), std::pair(16, INT_MAX));
  EXPECT_EQ(TextOf("botScoreText"), "2147483647");
  EXPECT_FLOAT_EQ(WidthOf("opponentProgressBar"), 790);
}

TEST_F(VersusProgressPopupTest, OfflineItShowsOnlyTheNoticeAndRemembersNothing) {
  Prefs::SetInt(VERSUS_USER_SCORE, 4);
  host.GetDevice().isOnline = false;
  Open(true);
  Play(0.5f);
  EXPECT_TRUE(Stage().Find("noInternetHolder")->IsActiveInHierarchy());
  EXPECT_FALSE(Stage().Find("playerProgressBar")->IsActiveInHierarchy());
  EXPECT_FALSE(Stage().Find("userScoreText")->IsActiveInHierarchy());
  // The 4 stays unseen, so the bars can still play it at a later opening with a connection.
  EXPECT_EQ(duel.GetLastSeenUserScore(), 0);
  Play(1.3f);
  EXPECT_FALSE(popups.IsAnyPopupOpened());
}

// The menu's top row is told that the card lies over it from its slide in until it has slid away.
TEST_F(VersusProgressPopupTest, PlayedByItselfItTakesNoTapAndLeavesAfterItsBars) {
  // Recorded before opening, or the first event, sent on the slide in, would be lost.
  auto& covers = Record<TopRowCoveredEvent>();
  Prefs::SetInt(VERSUS_USER_SCORE, 3);
  VersusProgressPopup& popup = Open(true);
  Play(0.5f);
  ASSERT_THAT(covers, SizeIs(1));
  EXPECT_TRUE(covers[0].isCovered);
  TapNode("background");
  TapNode("wholeScreenButton");
  EXPECT_FALSE(popup.IsExpanded());
  // About 2.2 s after opening the card is still there, and half a second later it has closed by
  // itself. The row is told that it is free by 3.2 s.
  Play(0.6f + 1.1f);
  EXPECT_TRUE(popups.IsPopupOpened<VersusProgressPopup>());
  Play(0.5f);
  EXPECT_FALSE(popups.IsPopupOpened<VersusProgressPopup>());
  Play(0.5f);
  ASSERT_THAT(covers, SizeIs(2));
  EXPECT_FALSE(covers[1].isCovered);
}

TEST_F(VersusProgressPopupTest, ExpandingShowsTheNamesAndTheTimerSaysWhenTheTimeIsOver) {
  VersusProgressPopup& popup = Open(false);
  Play(0.5f);
  EXPECT_FALSE(Stage().Find("botNameText")->IsActiveSelf());
  // The same tap toggles the card: 471 high with the names, 360 without them.
  TapNode("background");
  Play(0.5f);
  EXPECT_TRUE(popup.IsExpanded());
  EXPECT_NEAR(Stage().Find("background")->Height(), 471, 0.01);
  EXPECT_TRUE(Stage().Find("botNameText")->IsActiveSelf());
  EXPECT_EQ(TextOf("botNameText"), duel.GetCurrentBot()->userName);
  TapNode("background");
  Play(0.5f);
  EXPECT_NEAR(Stage().Find("background")->Height(), 360, 0.01);
  EXPECT_FALSE(Stage().Find("botNameText")->IsActiveSelf());

  // Advancing the clock does not send the tick, so the test fires it. Ten minutes and the seconds
  // already played leave a little under 20, hence "19m ".
  clock.Advance(std::chrono::minutes(10));
  Fire<VersusEventTimeChangeEvent>();
  EXPECT_THAT(TextOf("timerText"), StartsWith("19m "));
  // 31 minutes in all, past the match's 30.
  clock.Advance(std::chrono::minutes(21));
  Fire<VersusEventFinishEvent>();
  EXPECT_EQ(TextOf("timerText"), "Finished");
}

}  // namespace
}  // namespace loramel
