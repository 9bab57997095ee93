#pragma once

#include <string_view>

// Plays the board that is on the screen, a level's or the daily puzzle's, by real drags. Each swipe throws `Unmet`,
// having done nothing, when a player could not make it now.
namespace loramel {

class GameDriver;

// A board is on the screen, and has words left to find.
bool IsBoardInPlay();
// It is also still, and nothing is in the way.
bool CanSwipe();

// Any straight run of letters that spells the text.
void SwipeText(GameDriver& game, std::string_view text);
// Whether the board has such a run, as a player would read it there.
bool BoardSpells(std::string_view text);
// The first word of the list that is left and not locked by a tutorial. Never the key word.
void SwipeNextWord(GameDriver& game, bool backwards = false);
void SwipeKeyWord(GameDriver& game);
// A word of the dictionary that is not on the list, and has not been found on this board.
void SwipeExtraWord(GameDriver& game);
// Returns as soon as the level has ended.
void SolveBoard(GameDriver& game);

}  // namespace loramel
