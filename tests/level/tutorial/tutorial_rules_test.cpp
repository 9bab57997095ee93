/*
 * Checks which tutorials a level offers and in what order, how long the hand of the swipe tutorial
 * waits, and where its gesture runs. The order is found by asking TutorialControl again and again
 * with the answers so far counted as completed. The delay is read from remote parameters, and the
 * gesture is measured against the letters of a word on the board before and after a shuffle.
 */
#include "economy/schedule/level_event.h"
#include "level/tutorial/soft_swipe_tutorial_controller.h"
#include "level/tutorial/tutorial_control.h"
#include "support/small_level_fixture.h"

namespace loramel {
namespace {

using enum Tutorial;

class TutorialRulesTest : public SmallLevelFixture {
 protected:
  // Everything that the level would show, were each completed in turn.
  std::vector<Tutorial> Chain() const {
    // The loop ends when no tutorial is left, so it relies on TutorialControl not offering a
    // completed one again.
    std::vector<Tutorial> chain;
    while (const auto next = TutorialControl(level, {chain.begin(), chain.end()})) chain.push_back(*next);
    return chain;
  }
};

TEST_F(TutorialRulesTest, TheChainRunsByPriorityAndLeavesOutWhatThePlayerKnows) {
  // The events are listed out of order on purpose of the check: the chain below must follow
  // priority and not this list.
  level.levelEvents = {LevelEvent::TUTORIAL_SHUFFLE, LevelEvent::TUTORIAL_SECONDHINT, LevelEvent::TUTORIAL_HINT,
                       LevelEvent::TUTORIAL_HARD_SWIPE};
  level.levelType = LevelType::OPPOSITE;
  PlayerPrefsManager::SetInt(PlayerPrefKeys::PLAYER_LEVEL, 23);
  PlayerPrefsManager::SetInt(PlayerPrefKeys::EXTRA_WORD_TOTAL_COUNT, 1);
  EXPECT_EQ(Chain(), (std::vector{HARD_SWIPE, EXTRA_WORD, HINT, SECOND_HINT, SHUFFLE, OPPOSITE_LEVEL}));

  // A count of 1 marks a thing as known, which drops four tutorials from the chain. HARD_SWIPE and
  // SECOND_HINT have no such mark here and stay, and HEADER_HIGHLIGHT now appears.
  for (const auto key : {PlayerPrefKeys::EXTRA_WORD_TUTORIAL, PlayerPrefKeys::HINT_USE_COUNT,
                         PlayerPrefKeys::SHUFFLE_USE_COUNT, PlayerPrefKeys::OPPOSITE_LEVEL_TUTORIAL}) {
    PlayerPrefsManager::SetInt(key, 1);
  }
  EXPECT_EQ(Chain(), (std::vector{HARD_SWIPE, SECOND_HINT, HEADER_HIGHLIGHT}));
}

TEST_F(TutorialRulesTest, TheHandWaitsAsLongAsTheLastPairReachedSays) {
  // Each pair is a level and a delay in milliseconds, valid until the next pair. Level 49 still
  // uses 20-5000 and waits 5 seconds, level 300 uses the last pair, and level 0 lies before the
  // first and gets 0.
  SetRemote(RC::tutorial_parameters, R"({"soft_swipe_tutorial":{"cooldown":"1-8000,20-5000,50-3000"}})");
  for (const auto& [levelNumber, seconds] : {std::pair{0, 0}, {10, 8}, {20, 5}, {49, 5}, {300, 3}}) {
    EXPECT_EQ(GetSoftSwipeDelay(levelNumber), seconds) << levelNumber;
  }

  // The unreadable entry is skipped and reported once, while the pair after it still counts: 500
  // milliseconds are 0.5 seconds.
  SetRemote(RC::tutorial_parameters, R"({"soft_swipe_tutorial":{"cooldown":"soon,2-500"}})");
  EXPECT_EQ(GetSoftSwipeDelay(2), 0.5f);
  EXPECT_EQ(std::exchange(recovered, {}).size(), 1u);
}

TEST_F(TutorialRulesTest, TheGestureFollowsTheWordOnATurnedBoard) {
  CreateBoard();
  const Word& word = GetWord("BEAR");
  const auto expectOverWord = [&](float handEndAngle) {
    const SwipeGesture gesture = SwipeGesture::Over(word, 100);
    const Vec2 span = word.letters.back()->WorldPosition() - word.letters.front()->WorldPosition();
    // The gesture is measured from the first letter. Its end falls on the last letter, and its
    // capsule starts 50 before the first, half of the 100 passed in.
    EXPECT_LT(glm::distance(gesture.end, span), 0.1f);
    EXPECT_LT(glm::distance(gesture.CapsuleStart(), glm::normalize(span) * -50.0f), 0.1f);
    EXPECT_EQ(gesture.handEndAngle, handEndAngle);
  };
  expectOverWord(-30);
  board.ShuffleButtonClicked();
  // The letters need time to reach their new places before their positions are read again.
  Wait(2);
  expectOverWord(30);
}

}  // namespace
}  // namespace loramel
