/*
 * Scenario words that play the word board. Each one calls GetApp first, then leaves the swiping or
 * the reading of letters to the board player.
 */
#include "scenario/board_player.h"
#include "scenario/scenario.h"
#include "scenario/verbs/verbs.h"

namespace loramel {

void AddBoardVerbs(Scenario& scenario) {
  GameDriver& game = scenario.game;
  scenario.AddVerb("swipe", [&game](Command& command) {
    game.GetApp();
    // The modes are tried before the text, so `swipe key` asks for SwipeKeyWord and does not spell
    // K, E, Y.
    if (command.Accept("next")) return SwipeNextWord(game, command.Accept("backwards"));
    if (command.Accept("key")) return SwipeKeyWord(game);
    if (command.Accept("extra")) return SwipeExtraWord(game);
    SwipeText(game, command.Word());
  });
  scenario.AddVerb("solve", [&game](Command&) {
    game.GetApp();
    SolveBoard(game);
  });
  scenario.AddExpectation("board", [&game](Command&) {
    game.GetApp();
    Require(CanSwipe(), "no board takes a swipe now");
  });
  scenario.AddExpectation("spells", [&game](Command& command) {
    game.GetApp();
    const std::string word = command.Word();
    Require(BoardSpells(word), "no run of free letters spells {}", word);
  });
}

}  // namespace loramel
