#pragma once

namespace loramel {

// The values of these enumerations are stored in level data and saves, so their order is fixed.

enum class LevelType { NORMAL, HARD, OPPOSITE, BONUS, WINDY, HINT_ATTACK, WORDLE, KEY_WORD };

// How much of a word the word list shows before it is found.
enum class WordType { NORMAL, ALL_HIDDEN, HIDDEN_EXCEPT_FIRST_LETTER };

// The way a word reads on the board, clockwise from east.
enum class Direction { E, SE, S, SW, W, NW, N, NE };

}  // namespace loramel
