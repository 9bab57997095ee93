/*
 * Finds letters on the live board and drags across them through GameDriver. No state is kept
 * between calls: Get looks the screen up anew each time, because it may have changed since the
 * last step of the game. Words come either from the level's list or from FindRun, which scans the
 * board for a text that passes a test. Both routes call RequireSwipe before any input is sent and
 * end in Swipe, and SolveBoard repeats the first one until the level ends.
 */
#include "scenario/board_player.h"

#include <algorithm>

#include "core/services/service_locator.h"
#include "engine/scene/scene.h"
#include "level/board/board_submodule.h"
#include "level/extra_words/extra_word_controller_submodule.h"
#include "level/rules/level_controller_submodule.h"
#include "level/rules/word_controller_submodule.h"
#include "level/screen/play_module_creator.h"
#include "level/swipe/swipe_submodule.h"
#include "scenario/scenario.h"
#include "wordsearch/dictionary/dictionary_service.h"
#include "wordsearch/levels/word.h"

namespace loramel {
namespace {

constexpr float DRAG_SECONDS = 0.1f;
// A last letter that is let go of at once may be taken for an overshoot.
constexpr float REST_SECONDS = 0.25f;
// How long SolveBoard waits for the board to take the next swipe.
constexpr float PATIENCE_SECONDS = 5;

// A screen counts only while its node allows interaction, so one that is present but blocked is
// passed over. Null when there is none.
Module* FindScreen() {
  for (PlayModuleCreator* creator : Scene::Get().Stage().GetInSubtree<PlayModuleCreator>()) {
    if (creator->GetModule() && CanvasGroup::AllowInteraction(creator->GetNode())) return creator->GetModule();
  }
  return nullptr;
}

template <class T>
T& Get() {
  // The reference belongs to the current screen, so fetch it again after the game has run on
  // instead of keeping it.
  Module* screen = FindScreen();
  Require(screen != nullptr, "no board is on the screen");
  return screen->submoduleHolder.GetSubmodule<T>();
}

const Words& LevelWords() { return Get<WordControllerSubmodule>().GetWords(); }

bool IsFree(const Letters& letters) {
  return std::ranges::all_of(letters, [](const auto& letter) { return letter->isEnabled; });
}

// Walks from each letter in each direction and tests the text after every letter added: "C", "CA",
// "CAT". The first match ends the search, so a short match hides a longer one that begins with it.
// Empty when nothing matches.
Letters FindRun(const std::function<bool(const std::string&)>& wanted) {
  const LetterBoard& board = Get<BoardSubmodule>().GetBoard();
  for (const Handle<Letter>& start : board) {
    for (const Direction direction : ALL_DIRECTIONS) {
      SubmittedWord run;
      // The board takes the row first, hence y before x. Contains must come before the access, and
      // a disabled letter ends the walk just as the edge does.
      for (Vec2Int at{start->col, start->row}; board.Contains(at.y, at.x) && board(at.y, at.x)->isEnabled;
           at += GridStep(direction)) {
        run.letters.push_back(board(at.y, at.x));
        if (wanted(run.GetWord())) return run.letters;
      }
    }
  }
  return {};
}

void RequireSwipe() { Require(CanSwipe(), "no board takes a swipe now"); }

// Only the two end letters set the path, so the letters must form a straight run, and there must
// be at least one.
void Swipe(GameDriver& game, const Letters& letters) {
  game.PressAndMove(letters.front()->WorldPosition(), letters.back()->WorldPosition(), DRAG_SECONDS);
  game.Wait(REST_SECONDS);
  game.Release();
  game.Step();
}

void SwipeListedWord(GameDriver& game, bool isKeyWord, bool backwards) {
  RequireSwipe();
  // The iterator is compared with the end of a second LevelWords() call. This holds because the
  // call returns a reference to the same list and the game does not step in between.
  const auto word = std::ranges::find_if(LevelWords(), [&](const auto& word) {
    return !word->isFound && word->isKeyWord == isKeyWord && IsFree(word->letters);
  });
  Require(word != LevelWords().end(), "no such word is left");
  // A copy, so that reversing it leaves the level's own word as it is.
  Letters letters = (*word)->letters;
  if (backwards) std::ranges::reverse(letters);
  Swipe(game, letters);
}

}  // namespace

bool IsBoardInPlay() {
  // The screen is tested first because Get throws without one.
  return FindScreen() && Get<BoardSubmodule>().GetBoard().RowCount() > 0 && !Get<LevelControllerSubmodule>().HasEnded();
}

bool CanSwipe() {
  // IsBoardInPlay also makes sure that the board has rows, which the access to its first letter
  // below needs.
  if (!IsBoardInPlay() || !Get<SwipeSubmodule>().isActive) return false;
  const Node& letters = *Get<BoardSubmodule>().GetBoard()(0, 0)->GetNode().Parent();
  // The remainder is the distance to the nearest half turn: 180 gives 0 and 359.995 gives -0.005,
  // both at rest, while 45 gives 45. A board may thus be upside down, but not in the middle of a
  // turn.
  return std::abs(std::remainder(letters.WorldRotation(), 180.0f)) < 0.01f;
}

void SwipeText(GameDriver& game, std::string_view text) {
  RequireSwipe();
  const Letters run = FindRun([&](const std::string& spelled) { return spelled == text; });
  Require(!run.empty(), "no run of free letters spells {}", text);
  Swipe(game, run);
}

bool BoardSpells(std::string_view text) {
  RequireSwipe();
  return !FindRun([&](const std::string& spelled) { return spelled == text; }).empty();
}

void SwipeNextWord(GameDriver& game, bool backwards) { SwipeListedWord(game, /*isKeyWord=*/false, backwards); }

void SwipeKeyWord(GameDriver& game) { SwipeListedWord(game, /*isKeyWord=*/true, /*backwards=*/false); }

void SwipeExtraWord(GameDriver& game) {
  RequireSwipe();
  // The test runs for every run of letters on the board, so the length is checked before the
  // dictionary is asked. Listed words are ruled out in both directions: with CAT on the list, TAC
  // is no extra word either.
  const Letters run = FindRun([](const std::string& text) {
    const auto isListed = [&](const auto& word) {
      return word->word == text || word->word == Reverse(text) || word->oppositeWord == text;
    };
    return CharacterCount(text) >= WordControllerSubmodule::SHORTEST_WORD &&
           Service<DictionaryService>().HasWord(text) && std::ranges::none_of(LevelWords(), isListed) &&
           !Get<ExtraWordControllerSubmodule>().WasFoundInLevel(text);
  });
  Require(!run.empty(), "the board has no extra word left");
  Swipe(game, run);
}

void SolveBoard(GameDriver& game) {
  RequireSwipe();
  // The length of the list, taken once, limits the number of swipes, so the loop stops even if the
  // level does not end; the check after it then reports that.
  for (size_t left = LevelWords().size(); left > 0 && IsBoardInPlay(); --left) {
    // The board may not take a swipe right after the last one, and SwipeNextWord would throw at
    // once instead of waiting.
    game.WaitUntil(CanSwipe, PATIENCE_SECONDS);
    SwipeNextWord(game);
  }
  Require(!IsBoardInPlay(), "the swipes did not end the level");
}

}  // namespace loramel
