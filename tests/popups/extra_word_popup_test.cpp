/*
 * Plays through the screen that pays for a full jar of extra words, by collecting or by watching a
 * video. Each test stores the found words and the remote settings, opens the popup, and compares
 * the stored balance with the counter on screen. The player begins with 200 coins, and the first
 * jar is worth 20. The found words must be stored before the popup opens, as it shows the jar from
 * them.
 */
#include "popups/extra_words/extra_word_popup.h"

#include "level/extra_words/extra_word_jar.h"
#include "support/reward_fixture.h"
#include "wordsearch/dictionary/dictionary_service.h"

namespace loramel {
namespace {

class ExtraWordPopupTest : public RewardFixture {
 protected:
  // Without a language's lists loaded, it refuses no word.
  ExtraWordPopupTest() { RegisterService<DictionaryService>(); }

  void OpenWith(std::string_view words, bool forceRewarded = false) {
    // The first jar takes 3 words and pays 20, the second takes 5 and pays 40. `{:d}` writes the
    // flag as 0 or 1.
    SetRemote(RC::extra_words_parameters,
              fmt::format(R"({{"progress": "3,5", "rewards": "20,40", "forceRewarded": {:d}}})", forceRewarded));
    Prefs::SetString(FOUND_EXTRA_WORDS, words);
    OpenPopup<ExtraWordPopup>({.shopButton = shopButton,
                               .shopButtonCoinTarget = coinIcon,
                               .GetRewardInfoFunc = [] { return ExtraWordJar().GetProgressAndRewardInfo(); },
                               .ResetButtonAction = [this] { ++resets; }});
    Wait(0.5f);
  }
  std::string Jar() const { return TextAt("progressBar/label") + " " + TextAt("gift/amount"); }
  void ExpectOneJarPaid(int balance) {
    Wait(3);
    EXPECT_EQ(Prefs::GetInt(COIN), balance);
    EXPECT_EQ(Counter(), std::to_string(balance));
    EXPECT_EQ(Prefs::GetInt(EXTRA_WORD_COMPLETION_COUNT), 1);
    EXPECT_EQ(Prefs::GetString(FOUND_EXTRA_WORDS), "");
  }

  int resets = 0;
};

TEST_F(ExtraWordPopupTest, AWatchedVideoPaysDoubleAndTheNextJarBegins) {
  // Four words overfill a jar of three: the bar stops at 3/3 though all four are listed, and the
  // fourth is not carried over, so the next jar begins at 0/5.
  OpenWith("cat,dog,owl,fox");
  EXPECT_EQ(Jar(), "3/3 +20");
  EXPECT_EQ(At("words").Children().size(), 4);
  Tap("doubleRewardButton");
  FinishVideo();
  // 200 + 2 * 20 = 240.
  ExpectOneJarPaid(240);
  EXPECT_EQ(Jar(), "0/5 +40");
  EXPECT_EQ(TextAt("bottomInfoText"), "Find 5\u00A0more words to fill the jar!");
  EXPECT_FALSE(IsShown("collectButton"));
  EXPECT_TRUE(At("words").Children().empty());
  EXPECT_EQ(resets, 1);
}

TEST_F(ExtraWordPopupTest, AJarIsPaidOnceWhenItIsCollectedBeforeTheVideoEnds) {
  OpenWith("cat,dog,owl");
  Tap("doubleRewardButton");
  // Fires the button's event directly, without a tap, while the video is still running. The
  // video's end must then add nothing to the 220.
  At("collectButton").Get<DevadButton>()->onClick.Fire();
  FinishVideo();
  ExpectOneJarPaid(220);
}

TEST_F(ExtraWordPopupTest, AVideoThatOutlivesTheScreenStillPays) {
  OpenWith("cat,dog,owl", true);
  EXPECT_FALSE(IsShown("collectButton"));
  Tap("doubleRewardButton");
  LoadMainScene();
  FinishVideo();
  // The payment here is the single 20. The popup's reset action no longer runs, as its screen is
  // gone.
  ExpectOneJarPaid(220);
  EXPECT_EQ(resets, 0);
}

TEST_F(ExtraWordPopupTest, ANewPlayerIsOfferedNoVideoAndTheRaisedCounterTakesNoTaps) {
  int shopClicks = 0;
  shopButton->AddListener(*this, [&] { ++shopClicks; });
  Prefs::SetInt(PLAYER_LEVEL, 2);
  OpenWith("cat,dog,owl", true);
  // At level 2 the forced video gives way to the plain collect button.
  EXPECT_TRUE(IsShown("collectButton"));
  EXPECT_FALSE(IsShown("doubleRewardButton"));

  Wait(1);
  Tap("shopButton");
  Wait(0.5f);
  // The first tap meets the raised counter and must not open the shop; half a second later the
  // same tap counts.
  EXPECT_EQ(shopClicks, 0);
  Tap("shopButton");
  EXPECT_EQ(shopClicks, 1);
}

}  // namespace
}  // namespace loramel
