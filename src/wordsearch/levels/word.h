#pragma once

#include <string>
#include <vector>

#include "engine/base/owner.h"
#include "wordsearch/generator/direction.h"
#include "wordsearch/levels/level_type.h"

namespace loramel {

class IWordDisplay;
class Letter;
class WordHighlight;

// One word of a running level. The board, the word list, the hints and the word check all change it, so it is shared
// by `std::shared_ptr` and never copied.
struct Word {
  std::string word;
  // In a level of opposites, a second text whose swipe also finds this word.
  std::string oppositeWord;
  bool isFound = false;
  bool isHinted = false;
  // Its cells in reading order, set by the board.
  std::vector<Handle<Letter>> letters;
  int startingColumn = 0;
  int startingRow = 0;
  int highlightColorIndex = 0;
  // The grid step of `direction`: x is the column step, y the row step.
  Vec2Int directionIndexVector{0, 0};
  Direction direction = Direction::E;
  // The first word that the player finds gets 1.
  int foundOrder = 0;
  bool isLongest = false;
  // It was swiped from its last letter to its first.
  bool foundReverse = false;
  bool isLastWord = false;
  Handle<IWordDisplay> display;
  Handle<WordHighlight> hintHighlight;
  WordType wordType = WordType::NORMAL;
  // Its number in the level's row of the word list; in a daily part, the number of its mark in the quote.
  int wordIndex = 0;
  bool isWeekendEventWord = false;
  bool isKeyWord = false;
};

}  // namespace loramel
