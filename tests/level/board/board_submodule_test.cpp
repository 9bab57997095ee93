/*
 * Runs the board, the swipe and the preview together on simulated input, with the fixture passing
 * calls between them. The start of a drag colours both the board and the preview; a submitted word
 * is logged in OnSubmitted, which then tells both whether it was found. Tests act through Swipe
 * and Hold, let time pass with Wait and look at letters, highlights and nodes. They concentrate on
 * things that overlap, such as a swipe on a turned board, a hint that lands late or a level
 * replaced in mid-animation.
 */
#include "level/board/board_submodule.h"

#include "core/modules/submodule_holder.h"
#include "level/board/color_constants.h"
#include "level/preview/preview_submodule.h"
#include "level/swipe/swipe_submodule.h"
#include "payloads/feedback.h"
#include "support/core_fixture.h"
#include "wordsearch/levels/level.h"

namespace loramel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The board, the swipe and the preview, wired as a level wires them. CAT and COW start on the same cell.
class BoardTest : public CoreFixture {
 protected:
  BoardTest() {
    swipe.isActive = true;
    CreateLevel();
  }
  // The submodules hold callbacks that capture this fixture, so they are torn down while its
  // members still exist.
  ~BoardTest() override { holder.DestroyAllSubmodules(); }

  void CreateLevel() {
    // Filled row by row: CATS, OXYZ, WKLM, NPQR. A direction is a column step, then a row step, so
    // CAT runs along the top row and COW down the first column.
    const std::u32string letters = U"CATSOXYZWKLMNPQR";
    Level level{.boardData = LetterGrid(4, 4)};
    std::ranges::copy(letters, level.boardData.begin());
    cat = std::make_shared<Word>(Word{.word = "CAT", .directionIndexVector = {1, 0}});
    cow = std::make_shared<Word>(Word{.word = "COW", .directionIndexVector = {0, 1}});
    level.words = {cat, cow};
    // This call also passes the new letters to the swipe through OnLettersCreated, before the
    // swipe receives the words.
    board.OnLevelCreated(level, GameMode::NORMAL);
    swipe.SetWords(level.words);
  }

  void OnSubmitted(const std::string& text) {
    submitted.push_back(text);
    preview.SetPreview(text);
    // CAT counts as found in either direction. Any other text takes the failure path, even COW.
    if (text == "CAT" || text == "TAC") {
      cat->foundOrder = 1;
      board.OnWordFound(cat);
      preview.OnWordFound(text == "TAC");
    } else {
      board.OnWordFailed();
      preview.OnWordFailed();
    }
  }

  Letter& At(int row, int column) { return *board.GetBoard()(row, column); }
  void Swipe(const Letter& from, const Letter& to) { Drag(from.WorldPosition(), to.WorldPosition()); }
  void Hold(const Letter& from, const Letter& to) {
    engine.input.Press(from.WorldPosition());
    engine.input.MoveTo(to.WorldPosition());
    Wait(0.1f);
  }
  int VisibleHighlights() {
    return std::ranges::count_if(screen.root->GetInSubtree<WordHighlight>(), &WordHighlight::IsRunning);
  }
  bool IsShown(std::string_view name) { return screen.NodeAt(name).IsActiveInHierarchy(); }

  View screen{Build(R"(
    anchor: stretch
    children:
      - {name: group, size: 900, children: [{name: board, use: Level/Board}]}
      - {name: preview, use: Level/WordPreview}
      - {name: hintButton, pos: [500, -1000]})")};
  SubmoduleHolder holder;
  // The callbacks use board and preview, which are declared further down. That works because they
  // run on input, after all three have been built.
  SwipeSubmodule& swipe = holder.AddSubmodule<SwipeSubmodule>(
      SwipeSubmoduleProperties{.board = screen.Bind("board"),
                               .OnDragStart =
                                   [this](Letter& letter, int index) {
                                     const auto scheme = ColorConstants::GetSchemeForSwipe(index);
                                     board.OnDragStart(letter, scheme.index, scheme.swipeColor);
                                     preview.OnDragStart(scheme.swipeColor, scheme.previewTextStrokeColor);
                                   },
                               .OnWordSubmitted = [this](SubmittedWord& word) { OnSubmitted(word.GetWord()); }});
  PreviewSubmodule& preview = holder.AddSubmodule<PreviewSubmodule>(screen.NodeAt("preview"));
  BoardSubmodule& board = holder.AddSubmodule<BoardSubmodule>(BoardSubmoduleProperties{
      .board = screen.Bind("board"),
      .boardGroupHolder = screen.Bind("group"),
      .safeArea = screen.root,
      .hintButton = screen.Bind("hintButton"),
      .OnLettersCreated = [this](const LetterBoard& letters, float) { swipe.OnBoardCreated(letters); }});
  std::shared_ptr<Word> cat;
  std::shared_ptr<Word> cow;
  std::vector<std::string> submitted;
};

TEST_F(BoardTest, AShuffleKeepsLettersUprightCapsulesAttachedAndSwipesWorking) {
  Swipe(At(0, 0), At(0, 2));
  const Vec2 before = At(0, 1).WorldPosition() - screen.NodeAt("letterHolder").WorldPosition();
  board.ShuffleButtonClicked();
  Wait(0.2f);
  // The second press falls inside the first turn. Together they must leave the board half a turn
  // from its start, which negates the offset of A from the centre.
  board.ShuffleButtonClicked();
  Wait(1);

  const Vec2 after = At(0, 1).WorldPosition();
  EXPECT_THAT(after - screen.NodeAt("letterHolder").WorldPosition(), IsNear(-before.x, -before.y));
  EXPECT_EQ(At(0, 1).GetNode().WorldRotation(), 0);
  // A is the middle letter of CAT, so the capsule's centre has to coincide with it after the turn.
  EXPECT_THAT(board.GetFoundWordHighlights().at(0)->Line().WorldCenter(), IsNear(after.x, after.y));
  // This diagonal reads N, K, Y, S. It fails, so the capsule of CAT is the only one left.
  Swipe(At(3, 0), At(0, 3));
  EXPECT_THAT(submitted, ElementsAre("CAT", "NKYS"));
  EXPECT_EQ(VisibleHighlights(), 1);
}

TEST_F(BoardTest, TheLargestBoardStaysOnItsPaperAllTheWayRound) {
  holder.ResetAllSubmodules();
  Level level{.boardData = LetterGrid(14, 9)};
  std::ranges::fill(level.boardData, U'Ж');
  level.words = {std::make_shared<Word>(Word{.word = "ЖЖЖ", .directionIndexVector = {1, 0}})};
  board.OnLevelCreated(level, GameMode::NORMAL);
  const Rect paper = screen.NodeAt("board").WorldBounds();
  ASSERT_GT(paper.Height(), paper.Width());

  // In mid-turn a grid of 14 rows by 9 columns needs its room the other way round, so every frame
  // is checked, and the scale must be back at 1 in the end.
  board.ShuffleButtonClicked();
  for (int frame = 0; frame < 40; ++frame) {
    Step();
    for (const Handle<Letter>& letter : board.GetBoard()) {
      const Rect cell = letter->GetNode().WorldBounds();
      ASSERT_TRUE(paper.min.x <= cell.min.x && cell.max.x <= paper.max.x && paper.min.y <= cell.min.y &&
                  cell.max.y <= paper.max.y)
          << "frame " << frame;
    }
  }
  EXPECT_EQ(screen.NodeAt("letterHolder").WorldScale(), Vec2(1));
}

TEST_F(BoardTest, AHighlightShrinksToTheSameHeightOnScreenHoweverTheBoardIsTurned) {
  for (int turn = 0; turn < 2; ++turn) {
    WordHighlight& highlight = board.animations.HandleFoundWordData(At(3, 0), At(0, 3), 0);
    highlight.SetPivot(Vec2(0.5f));
    highlight.PlayShrinkAnimation(0, 1, Vec2(60), -700);
    Wait(1.1f);
    EXPECT_THAT(highlight.Line().Size(), IsNear(60, 60));
    // The target of -700 is measured in world units from the centre of the letters. Taken along
    // the holder's own axes, it would end up elsewhere once the board has turned.
    EXPECT_NEAR(highlight.GetLinePositionWorld().y - screen.NodeAt("letterHolder").WorldPosition().y, -700, 0.1f);
    board.ShuffleButtonClicked();
    Wait(1);
  }
}

TEST_F(BoardTest, ABackwardSwipeSortsTheBubbleAndANewSwipeCutsThatShort) {
  const Handle<Text> text = screen.Bind("previewText");
  // Submits TAC, which the fixture reports to the preview as found backwards.
  Swipe(At(0, 2), At(0, 0));
  Wait(0.5f);
  EXPECT_EQ(text->GetText(), "CAT");

  Hold(At(1, 0), At(1, 2));
  // Long enough for the first word's animation to have hidden the bubble, had the new swipe not
  // cut it short.
  Wait(1);
  EXPECT_TRUE(IsShown("previewBubble"));
  engine.input.Release(At(1, 2).WorldPosition());
  Wait(0.6f);
  EXPECT_FALSE(IsShown("previewBubble"));
}

TEST_F(BoardTest, AnInterruptedSwipeIsSubmittedOnce) {
  Hold(At(1, 0), At(1, 2));
  swipe.OnTutorialOpened();
  engine.input.Release(Vec2(0));
  Wait(0.1f);

  Hold(At(1, 0), At(1, 2));
  swipe.isActive = false;
  engine.input.Release(Vec2(0));
  Wait(0.1f);
  swipe.isActive = true;
  Wait(0.1f);
  // Opening the tutorial ends the first swipe with an empty word, and the later release adds
  // nothing. The second swipe is released while input is inactive and still yields OXY just once.
  EXPECT_THAT(submitted, ElementsAre("", "OXY"));
  EXPECT_EQ(VisibleHighlights(), 0);
}

TEST_F(BoardTest, ATutorialLocksOtherLettersAndDoesNotBringRemovedOnesBack) {
  // The key is row, then column, so this removes the Y.
  board.HandleSaveData({}, {}, {"1#2"});
  swipe.HandleSaveData();
  swipe.DisableLettersExcept(cow->letters);
  // X is locked, so nothing is submitted here. The next swipe runs down to N but stops at W, the
  // last letter left open, and gives COW.
  Swipe(At(1, 1), At(3, 1));
  Swipe(At(0, 0), At(3, 0));
  swipe.ResetDisabledLetters();
  // Unlocking must leave Y removed, so this swipe ends at X instead of reading OXYZ.
  Swipe(At(1, 0), At(1, 3));
  EXPECT_THAT(submitted, ElementsAre("COW", "OX"));
}

TEST_F(BoardTest, ARestoredHintBelongsToItsOwnWord) {
  // The C at this cell belongs to both words, so only the saved text tells whose hint it is.
  // Finding CAT across the same cell must leave the hint of COW running.
  board.HandleSaveData({}, {{"COW", 3, {0, 0}}}, {});
  EXPECT_FALSE(cat->isHinted);
  Swipe(At(0, 0), At(0, 2));
  ASSERT_TRUE(cow->hintHighlight);
  EXPECT_TRUE(cow->hintHighlight->IsRunning());
}

TEST_F(BoardTest, ARestoredWordCoversItsCellsWhateverItsLength) {
  // The saved ends span three cells, columns 0 to 2, while the text has six letters. Coverage has
  // to follow the ends; going by the text would reach column 3 as well.
  board.HandleSaveData({{"FELINE", 2, {0, 0}, {2, 0}}}, {}, {});
  EXPECT_TRUE(At(0, 2).IsFound());
  EXPECT_FALSE(At(0, 3).IsFound());
}

TEST_F(BoardTest, AWordThatIsFoundBeforeItsHintArrivesIsLeftAsFound) {
  board.HintUsed(*cat);
  // The word is found while the hint is still on its way, so the arrival must neither recolour C
  // nor add a second highlight.
  Swipe(At(0, 0), At(0, 2));
  Wait(1);
  EXPECT_EQ(At(0, 0).TextComponent().GetColor(), ColorConstants::LetterNormalColor);
  EXPECT_EQ(VisibleHighlights(), 1);
}

TEST_F(BoardTest, AHintThatLandsDuringASwipeDoesNotRecolourIt) {
  const int swipeColor = ColorConstants::GetColorIndex();
  Hold(At(0, 0), At(0, 2));
  // The hint lands on W, outside the held word, while the pointer is still down. CAT must keep the
  // colour index that was read before the press.
  board.PlayHintAttackWithAnimation(At(2, 0), Vec2(0), Vec2(300), 5, nullptr);
  Wait(1);
  engine.input.Release(At(0, 2).WorldPosition());
  Wait(0.1f);
  EXPECT_TRUE(At(2, 0).IsHinted());
  EXPECT_EQ(cat->highlightColorIndex, swipeColor);
}

TEST_F(BoardTest, NothingOfOneLevelReachesIntoTheNext) {
  const auto& hits = Record<HintHitEvent>();
  Swipe(At(0, 0), At(0, 2));
  board.HintUsed(*cow);
  board.ShuffleButtonClicked();
  board.LevelEndAnimation(1);
  Hold(At(1, 0), At(1, 2));
  // A hint, a turn, a ribbon and a held swipe are all under way here. The reset has to drop them
  // without submitting OXY, and the wait after the new level gives any leftover time to show
  // itself.
  holder.ResetAllSubmodules();
  CreateLevel();
  Wait(1);

  EXPECT_THAT(hits, IsEmpty());
  EXPECT_THAT(submitted, ElementsAre("CAT"));
  EXPECT_EQ(VisibleHighlights(), 0);
  EXPECT_FALSE(IsShown("CongratsRibbon"));
  EXPECT_EQ(screen.NodeAt("letterHolder").Rotation(), 0);
  EXPECT_EQ(BoardView(screen.NodeAt("board")).boardBgImage->Alpha(), 1);
  for (const auto& letter : board.GetBoard()) EXPECT_EQ(letter->TextComponent().GetColor(), Color::BLACK);
}

}  // namespace
}  // namespace loramel
